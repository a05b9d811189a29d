/*
 * Keeps single values and lists in an INI file and settles where the settings and state files lie.
 * Reads go through holding(), which tries the current file and then the former one; writes go
 * through update(), which reads, changes and saves the current file under one lock. The two path
 * overrides are shared by the whole process, and an empty one means the standard place.
 */
#include "statefile.h"

#include "damagedfile.h"
#include "filelock.h"
#include "readfile.h"
#include "savefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace toolkit {

namespace {

QString &settingsFileInPlace()
{
    static QString path;
    return path;
}

QString &stateFileInPlace()
{
    static QString path;
    return path;
}

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// The text of an INI file: empty when there is none, nothing when it could
// not be read cleanly.
std::optional<IniText> readIni(const QString &path, qint64 maxSize)
{
    // Missing and unreadable must stay apart: update() starts a missing file from empty text, but
    // sets an unreadable one aside first.
    const FileRead read = readRegularFile(path, maxSize);
    if (read.status == FileRead::Status::Missing)
        return IniText();
    if (read.status != FileRead::Status::Read)
        return std::nullopt;
    return IniText::parse(read.bytes);
}

} // namespace

QString settingsFilePath()
{
    if (!settingsFileInPlace().isEmpty())
        return settingsFileInPlace();
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Zoppel/Zoppel.conf");
}

// An empty `path` brings back the standard location.
void useSettingsFile(const QString &path)
{
    settingsFileInPlace() = path;
}

QString dataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Zoppel");
}

QString StateFile::standardPath()
{
    if (!stateFileInPlace().isEmpty())
        return stateFileInPlace();
    return dataFolder() + QStringLiteral("/zustand.ini");
}

void StateFile::useStandardPath(const QString &path)
{
    stateFileInPlace() = path;
}

StateFile::StateFile(QString path, QString former)
    : m_path(std::move(path))
    , m_former(std::move(former))
{
}

// Returns the whole text of the first file that has `key`. An unreadable file counts as one
// without the key, so the former file can still answer.
std::optional<IniText> StateFile::holding(const QString &key) const
{
    for (const QString &path : {m_path, m_former}) {
        if (path.isEmpty())
            continue;
        std::optional<IniText> text = readIni(path, kMaxFileSize);
        if (text && text->value(key))
            return text;
    }
    return std::nullopt;
}

std::optional<QString> StateFile::value(const QString &key) const
{
    const std::optional<IniText> text = holding(key);
    return text ? text->value(key) : std::nullopt;
}

// An absent key and an empty list look the same to the caller.
QStringList StateFile::list(const QString &key) const
{
    const std::optional<IniText> text = holding(key);
    return text ? text->list(key) : QStringList();
}

std::optional<QString> StateFile::setValue(const QString &key, const QString &value)
{
    return update([&](IniText &text) { text.setValue(key, value); });
}

std::optional<QString> StateFile::setList(const QString &key, const QStringList &values)
{
    return update([&](IniText &text) { text.setList(key, values); });
}

// A missing file is not damaged, and the former file is not looked at.
bool StateFile::isDamaged() const
{
    return !readIni(m_path, kMaxFileSize);
}

// Returns nothing when all went smoothly, else a message for the user. A message does not always
// mean failure: after a damaged file was set aside, the change is saved and the note about it
// returned.
std::optional<QString> StateFile::update(const std::function<void(IniText &)> &change)
{
    const QString folder = QFileInfo(m_path).absolutePath();
    if (!QDir().mkpath(folder))
        return QCoreApplication::translate(
            "toolkit", "Der Ordner „%1“ lässt sich nicht anlegen; „%2“ wurde nicht gespeichert.")
            .arg(shown(folder), shown(m_path));
    QString failure;
    // Held until the function returns, so that another update taking this lock cannot save between
    // the reading and the saving here and have its change overwritten.
    const auto lock = lockForUpdate(m_path, &failure);
    if (!lock)
        return failure;
    std::optional<IniText> text = readIni(m_path, kMaxFileSize);
    QString note;
    if (!text) {
        // The damaged file has to be out of the way before anything is saved under its name; if
        // that fails, nothing is written.
        const std::optional<QString> aside = setDamagedFileAside(m_path);
        if (!aside)
            return QCoreApplication::translate("toolkit",
                "Die Datei „%1“ ist beschädigt und ließ sich nicht beiseitelegen; sie wird "
                "nicht überschrieben.")
                .arg(shown(m_path));
        note = QCoreApplication::translate(
            "toolkit", "Die Datei „%1“ war beschädigt; sie wurde als „%2“ beiseitegelegt.")
                   .arg(shown(m_path), shown(*aside));
        text = IniText();
    }
    // Only this file's text is changed. Nothing is copied from the former file, whose other keys
    // holding() still finds there.
    change(*text);
    QString reason;
    // simplified() removes the gap left at the end when the last text is empty.
    if (!saveFile(m_path, text->toBytes(), &reason))
        return QCoreApplication::translate("toolkit", "Die Datei „%1“ konnte nicht gespeichert werden. %2 %3")
            .arg(shown(m_path), reason, oldFileKeptNote(reason))
            .simplified();
    if (!note.isEmpty())
        return note;
    return std::nullopt;
}

} // namespace toolkit
