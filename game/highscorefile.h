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
    // "bestenliste.json" in the data folder (toolkit::dataFolder()), or the
    // file put in place by useStandardPath. A table still at its former place
    // (formerStandardPath) is moved there the first time, if none is there yet.
    static QString standardPath();
    // Where the table was kept before: "Valdorien" in the desktop's data folder.
    static QString formerStandardPath();
    // Moves the table at `former` to `path` when `path` has none.
    static void moveFormerTable(const QString &former, const QString &path);
    // Keeps the table in `path` instead of the user's data folder (tests do,
    // so that they never touch a player's table); empty brings back the user's.
    static void useStandardPath(const QString &path);

    const QString &path() const { return m_path; }
    // False once a damaged table could not be set aside: it is not written over.
    bool writable() const { return m_writable; }

    struct Loaded {
        HighScores scores;
        // A German message for the player when the file was damaged; empty otherwise.
        QString message;
    };
    // The list in the file; a missing file is an empty list.
    Loaded load();
    // Writes the list through toolkit::saveFile: a write that fails (a full
    // disk) leaves the old file whole. Nothing on success, else a German message.
    std::optional<QString> save(const HighScores &scores);

private:
    Loaded setAside(const QString &reason);

    QString m_path;
    bool m_writable = true;
    bool m_toldUnwritable = false;
};
