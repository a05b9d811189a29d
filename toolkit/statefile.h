#pragma once

#include "inifile.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace toolkit {

// The player's settings: Zoppel/Zoppel.conf in the desktop's configuration
// folder (~/.config/Zoppel/Zoppel.conf on Linux), or the file put in place by
// useSettingsFile.
QString settingsFilePath();
// Keeps the settings in `path` instead (tests do, so that they never touch a
// player's configuration); empty brings back the player's own.
void useSettingsFile(const QString &path);

// The folder of the files the programs keep for themselves, the high-score
// table and the state file: Zoppel in the desktop's data folder
// (~/.local/share/Zoppel on Linux).
QString dataFolder();

// What the programs note by themselves between runs, apart from the player's
// settings: that the help has come up once, the name last entered for the
// high-score table, the editor's recently opened files. Its file,
// "zustand.ini" in the data folder, is written by the programs only; each
// change reads it again under a lock and writes it back whole, so a game and
// the editor writing at once lose nothing.
class StateFile
{
public:
    static QString standardPath();
    // Keeps the state in `path` instead (tests do); empty brings back the standard one.
    static void useStandardPath(const QString &path);

    // `former` is where these values were kept before they had a file of
    // their own (the settings file): a key this file does not have yet is
    // read there.
    explicit StateFile(QString path = standardPath(), QString former = settingsFilePath());

    const QString &path() const { return m_path; }

    std::optional<QString> value(const QString &key) const;
    QStringList list(const QString &key) const;
    // Nothing when the value was written, else a German message. A damaged
    // file is set aside first, as "….beschaedigt".
    std::optional<QString> setValue(const QString &key, const QString &value);
    std::optional<QString> setList(const QString &key, const QStringList &values);
    // Whether the file is there but cannot be read as a state file: the next
    // change sets it aside.
    bool isDamaged() const;

    // The largest file read as a state file.
    static constexpr qint64 kMaxFileSize = 1024 * 1024;

private:
    std::optional<IniText> holding(const QString &key) const;
    std::optional<QString> update(const std::function<void(IniText &)> &change);

    QString m_path;
    QString m_former;
};

} // namespace toolkit
