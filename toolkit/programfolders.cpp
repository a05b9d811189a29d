/*
 * Finds the data folder and the other program by testing what exists on disk, relative to the
 * running program's own folder.
 */
#include "programfolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace toolkit {

namespace {

QString withSlash(const QString &folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

} // namespace

QString assetFolder()
{
    const QDir own(QCoreApplication::applicationDirPath());
    const QFileInfo installed(own.filePath(QStringLiteral(ZOPPEL_ASSETS_FROM_PROGRAM)));
    // canonicalFilePath() resolves ".." and symlinks but is empty for a path that does not exist,
    // so isDir() has to come first.
    if (installed.isDir())
        return withSlash(installed.canonicalFilePath());
    return withSlash(own.path());
}

QString companionProgram(const QString &folder, const QString &name)
{
    const QString beside = withSlash(folder) + name;
    if (QFileInfo(beside).isFile())
        return beside;
    const QString installed = withSlash(QCoreApplication::applicationDirPath()) + name.toLower();
    if (QFileInfo(installed).isFile())
        return installed;
    return beside;
}

} // namespace toolkit
