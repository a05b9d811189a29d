#include "recentfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

const QString kKey = QStringLiteral("UKO/recentFiles");

// One spelling per file, so that the same file opened by two paths is listed once.
QString normalised(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

RecentFiles::RecentFiles(toolkit::StateFile state)
    : m_state(std::move(state))
{
}

QStringList RecentFiles::files() const
{
    QStringList files;
    for (const QString &path : m_state.list(kKey)) {
        if (files.size() == kLimit)
            break;
        // Only absolute paths were ever stored: anything else is damage.
        if (QDir::isAbsolutePath(path) && !files.contains(normalised(path)))
            files << normalised(path);
    }
    return files;
}

std::optional<QString> RecentFiles::add(const QString &path)
{
    QStringList list = files();
    list.removeAll(normalised(path));
    list.prepend(normalised(path));
    return m_state.setList(kKey, list.mid(0, kLimit));
}

std::optional<QString> RecentFiles::remove(const QString &path)
{
    QStringList list = files();
    list.removeAll(normalised(path));
    return m_state.setList(kKey, list);
}

std::optional<QString> RecentFiles::dropIfVanished(const QString &path)
{
    if (QFileInfo::exists(path))
        return std::nullopt;
    const QString gone = QCoreApplication::translate("RecentFiles",
        "Die Datei „%1“ gibt es nicht mehr. Sie wird aus der Liste „Zuletzt "
        "geöffnet“ genommen.")
                             .arg(QDir::toNativeSeparators(path));
    if (const std::optional<QString> error = remove(path))
        return gone + QLatin1Char('\n') + *error;
    return gone;
}

QString RecentFiles::menuText(int index, const QString &path)
{
    const QFileInfo info(path);
    QString text = QStringLiteral("%1 (%2)").arg(info.fileName(), QDir::toNativeSeparators(info.path()));
    // A "&" in a name would otherwise mark a letter as the entry's key.
    text.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return QStringLiteral("&%1 %2").arg(index + 1).arg(text);
}
