#pragma once

#include "highscorefile.h"

#include <QPointer>
#include <QWidget>

#include <optional>

// Keeps the high-score table for the game: enters a finished run after asking
// the name, and writes the file again. Several games may share the table, so
// it is read again whenever it is shown, and an entry is added to the table
// as it is on disk, read and written back under a lock. What goes wrong with
// the file is told to the player, never lost.
class HighScoreKeeper
{
public:
    // `parent` carries the questions and messages.
    HighScoreKeeper(QWidget *parent, const QString &path);

    // A run of the stock levels that ended: all five finished, or player 1
    // left the field.
    struct Run {
        bool twoPlayers = false;
        qint32 score1 = 0; // the running totals at the top of the game view
        qint32 score2 = 0;
        int levels = 0;    // levels finished
        int firstLevel = 1; // the level it started at
    };
    // Asks each player whose score enters the table for a name, player 1
    // first, offering the name entered last, and enters them. A cancelled
    // question enters nothing.
    void enterRun(const Run &run);

    // The table as it stands in the file now.
    const HighScores &scores();

private:
    void enter(HighScores::Mode mode, int player, qint32 score, const Run &run);
    void reload();

    QPointer<QWidget> m_parent;
    HighScoreFile m_file;
    std::optional<HighScores> m_scores;
};
