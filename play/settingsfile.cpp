/*
 * Loads and saves the player's settings through one reader, readSettings, which gives either
 * parsed text or a reason for refusing the file. load() and save() both move a refused file aside,
 * but a folder of that name is left alone; languageChoice() only reads. save() works on the text
 * as it is on disk at that moment, not on what load() saw, and holds a lock from that reading to
 * the writing.
 */
#include "settingsfile.h"

#include "damagedfile.h"
#include "filelock.h"
#include "inifile.h"
#include "readfile.h"
#include "savefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// The file's text, or why it cannot be taken as settings.
struct Read {
    // Empty when the file was refused; `why` then holds a sentence for the player.
    std::optional<toolkit::IniText> text;
    QString why;
    // Set when a folder has the file's name, so that callers do not move it aside.
    bool folder = false;
};

Read readSettings(const QString &path)
{
    const toolkit::FileRead read = toolkit::readRegularFile(path, SettingsFile::kMaxFileSize);
    switch (read.status) {
    // A missing file counts as empty text, not as damage: load() gives no message and save() can
    // create the file.
    case toolkit::FileRead::Status::Missing:
        return {toolkit::IniText(), {}};
    case toolkit::FileRead::Status::Read: {
        Read result;
        result.text = toolkit::IniText::parse(read.bytes, &result.why);
        return result;
    }
    case toolkit::FileRead::Status::Folder:
        return {std::nullopt, QCoreApplication::translate("SettingsFile", "Unter diesem Namen gibt es einen Ordner."),
            true};
    case toolkit::FileRead::Status::NotRegular:
        return {std::nullopt, QCoreApplication::translate("SettingsFile", "Sie ist keine gewöhnliche Datei.")};
    case toolkit::FileRead::Status::TooLarge:
        return {std::nullopt, QCoreApplication::translate("SettingsFile", "Sie ist viel zu groß.")};
    case toolkit::FileRead::Status::Unreadable:
        break;
    }
    return {std::nullopt, QCoreApplication::translate("SettingsFile", "Sie ließ sich nicht lesen.")};
}

} // namespace

SettingsFile::SettingsFile(QString path)
    : m_path(std::move(path))
{
}

LoadedSettings SettingsFile::load()
{
    // Either the text is usable and its settings are returned, or the defaults go out together
    // with a damage message.
    const Read read = readSettings(m_path);
    if (read.text)
        return settingsFromText(*read.text);
    LoadedSettings loaded;
    const QString head = QCoreApplication::translate("SettingsFile", "Die Einstellungen „%1“ sind unbrauchbar. %2")
                             .arg(shown(m_path), read.why);
    // No name comes back for a folder or when the moving failed; the message then says that the
    // file is not overwritten, which save() keeps to.
    const std::optional<QString> aside = read.folder ? std::nullopt : toolkit::setDamagedFileAside(m_path);
    loaded.damage = aside ? head
            + QCoreApplication::translate("SettingsFile",
                "\nSie wurden als „%1“ beiseitegelegt; es gelten die "
                "Grundeinstellungen.")
                  .arg(shown(*aside))
                          : head
            + QCoreApplication::translate("SettingsFile",
                "\nEs gelten die Grundeinstellungen; die Datei wird nicht "
                "überschrieben.");
    return loaded;
}

toolkit::LanguageChoice SettingsFile::languageChoice() const
{
    const Read read = readSettings(m_path);
    return read.text ? settingsFromText(*read.text).settings.language : toolkit::LanguageChoice::Automatic;
}

std::optional<QString> SettingsFile::save(const GameSettings &before, const GameSettings &after)
{
    if (before == after)
        return std::nullopt;
    const QString failed
        = QCoreApplication::translate("SettingsFile", "Die Einstellungen konnten nicht in „%1“ gespeichert werden.")
              .arg(shown(m_path));
    // Saving into a folder that does not exist yet creates it, with its parents, before the lock
    // is taken.
    const QString folder = QFileInfo(m_path).absolutePath();
    if (!QDir().mkpath(folder))
        return failed + QCoreApplication::translate("SettingsFile", " Der Ordner lässt sich nicht anlegen.");
    QString failure;
    // Held until the function returns, so the reading, the change and the writing below form one
    // step for whoever takes the same lock.
    const auto lock = toolkit::lockForUpdate(m_path, &failure);
    if (!lock)
        return failure;
    // Read again: the player may have changed the file by hand meanwhile.
    Read read = readSettings(m_path);
    QString note;
    // What the file is taken to hold already: only differences between this and `after` are
    // written, so a line edited by hand meanwhile stays unless its own setting was changed.
    GameSettings written = before;
    if (!read.text) {
        const std::optional<QString> aside = read.folder ? std::nullopt : toolkit::setDamagedFileAside(m_path);
        if (!aside)
            return failed + QLatin1Char(' ') + read.why
                + QCoreApplication::translate("SettingsFile", " Die Datei wird nicht überschrieben.");
        note = QCoreApplication::translate(
            "SettingsFile", "Die Einstellungen „%1“ waren unbrauchbar (%2) und wurden als „%3“ beiseitegelegt.")
                   .arg(shown(m_path), read.why, shown(*aside));
        // The text starts out empty, so comparing with `before` would lose settings that differ
        // from the default but were not changed this time.
        read.text = toolkit::IniText();
        // A new file: every setting that is not its default.
        written = GameSettings();
    }
    writeChangedSettings(*read.text, written, after);
    QString reason;
    // simplified() folds line breaks and doubled blanks, so the joined parts read as one line even
    // if one of them is empty.
    if (!toolkit::saveFile(m_path, read.text->toBytes(), &reason))
        return QStringList{failed, reason, toolkit::oldFileKeptNote(reason)}.join(QLatin1Char(' ')).simplified();
    // The save succeeded here too; the text tells the player that the old file was moved aside.
    if (!note.isEmpty())
        return note;
    return std::nullopt;
}
