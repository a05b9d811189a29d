#include "recentfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

const QString kGroup = QStringLiteral("UKO");
const QString kKey = QStringLiteral("recentFiles");

// One spelling per file, so that the same file opened by two paths is listed once.
QString normalised(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

RecentFiles::RecentFiles(QSettings &settings)
    : m_settings(settings)
{
}

QStringList RecentFiles::files() const
{
    m_settings.beginGroup(kGroup);
    const QVariant stored = m_settings.value(kKey);
    m_settings.endGroup();
    QStringList files;
    for (const QString &path : stored.toStringList()) {
        if (files.size() == kLimit)
            break;
        // Only absolute paths were ever stored: anything else is damage.
        if (QDir::isAbsolutePath(path) && !files.contains(normalised(path)))
            files << normalised(path);
    }
    return files;
}

void RecentFiles::add(const QString &path)
{
    QStringList list = files();
    list.removeAll(normalised(path));
    list.prepend(normalised(path));
    store(list.mid(0, kLimit));
}

void RecentFiles::remove(const QString &path)
{
    QStringList list = files();
    list.removeAll(normalised(path));
    store(list);
}

std::optional<QString> RecentFiles::dropIfVanished(const QString &path)
{
    if (QFileInfo::exists(path))
        return std::nullopt;
    remove(path);
    return QStringLiteral("Die Datei „%1“ gibt es nicht mehr. Sie wird aus der Liste „Zuletzt geöffnet“ genommen.")
        .arg(QDir::toNativeSeparators(path));
}

QString RecentFiles::menuText(int index, const QString &path)
{
    const QFileInfo info(path);
    QString text = QStringLiteral("%1 (%2)").arg(info.fileName(), QDir::toNativeSeparators(info.path()));
    // A "&" in a name would otherwise mark a letter as the entry's key.
    text.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return QStringLiteral("&%1 %2").arg(index + 1).arg(text);
}

void RecentFiles::store(const QStringList &files)
{
    m_settings.beginGroup(kGroup);
    m_settings.setValue(kKey, files);
    m_settings.endGroup();
    m_settings.sync();
}
