#pragma once

#include "highscores.h"

#include <QString>

// The high-score table on disk. A file that cannot be read or understood is
// never overwritten: it is set aside under another name and a fresh list is
// begun, and the player is told both names. If it cannot even be set aside,
// the fresh list is not saved in this session.
class HighScoreFile
{
public:
    // The largest file taken as a high-score table; ten entries a mode need
    // a few kilobytes.
    static constexpr qint64 kMaxFileSize = 64 * 1024;

    explicit HighScoreFile(QString path);
    // "bestenliste.json" in the user's data folder for Zoppel, or the file
    // put in place by useStandardPath.
    static QString standardPath();
    // Keeps the table in `path` instead of the user's data folder (tests do,
    // so that they never touch a player's table); empty brings back the user's.
    static void useStandardPath(const QString &path);

    const QString &path() const { return m_path; }

    struct Loaded {
        HighScores scores;
        // A German message for the player when the file was damaged; empty otherwise.
        QString message;
    };
    // The list in the file; a missing file is an empty list.
    Loaded load();
    // Writes the list through a temporary file that replaces the old one only
    // when it was written whole. Nothing on success, else a German message.
    std::optional<QString> save(const HighScores &scores);

private:
    Loaded setAside(const QString &reason);

    QString m_path;
    bool m_writable = true;
};
