#pragma once

#include "gamesettings.h"

#include <QString>

#include <optional>

// The player's settings file. The game writes it only when the player changes
// a setting, and then only the lines of what changed: comments, the order and
// whatever else the player wrote stay byte for byte. A file that cannot be
// read cleanly is never written over: it is set aside as "….beschaedigt" and
// the game goes on with the defaults.
class SettingsFile
{
public:
    // Far beyond any settings file, but a value too long to be a setting is
    // still refused by name rather than the whole file.
    static constexpr qint64 kMaxFileSize = 4 * 1024 * 1024;

    explicit SettingsFile(QString path = settingsFilePath());

    const QString &path() const { return m_path; }

    // The settings in the file; a missing file is the classic game.
    LoadedSettings load();
    // Writes what differs between `before` (the settings as the game held
    // them) and `after`, into the file as it is now. Nothing on success (or
    // when nothing changed), else a German message; a failed write leaves
    // the old file as it was.
    std::optional<QString> save(const GameSettings &before, const GameSettings &after);

    // The language chosen in the file, read before any window exists: a file
    // that cannot be read, or no usable choice in it, is the desktop's
    // language. Reads only; load() reports what is wrong with the file.
    toolkit::LanguageChoice languageChoice() const;

private:
    QString m_path;
};
