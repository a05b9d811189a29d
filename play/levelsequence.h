#pragma once

#include <QByteArray>
#include <QString>

namespace toolkit {
class Lines;
}

// The five stock levels played one after the other, own levels and the test
// level: which file comes next, who won, and where a won level leads.
namespace levelsequence {

inline constexpr int kStockLevels = 5;

QString allDoneText();
QString wonAloneText();

// The modes of the game that decide where a won level leads.
struct Modes {
    int levelNumber = 0; // of the stock level being played
    bool twoPlayers = false;
    bool ownLevel = false;
    bool testLevel = false;
    int lastLevel = kStockLevels; // of the sequence: the five stock levels or a collection's
    int firstLevel = 1; // the level of the sequence the run started at
};

// The file name of stock level `number`: "lev" for two players, "ein" for one.
QString stockLevelName(int number, bool twoPlayers);
// The number of the stock level of that file name; 0 for any other name.
int stockLevelNumber(const QString &name);

// The title of stock level `number`, and the name of the stock set it belongs
// to, as the panel shows them; empty past the last level.
QString stockLevelTitle(int number, bool twoPlayers);
QString stockSetName(bool twoPlayers);

// The winner message of a level of the sequence, from the per-level counters.
QString winnerText(bool twoPlayers, qint32 points1, qint32 points2);

// Where a won level leads.
enum class AfterWin {
    EndProgram,  // a test level: the program ends at once
    NextLevel,   // the winner is named and the next stock level starts
    AllDone,     // the winner is named, then the last stock level is behind
    BackToMenu,  // an own level, or player 1 left the field
};
AfterWin afterWin(const Modes &modes);

// What "Level:" shows during a run of the stock levels or a collection: the
// number of the level being played, never more than the last one (the count
// runs one past it once the last is won).
QString levelNumberCaption(int levelNumber, int lastLevel = kStockLevels);
// What it shows for an own or test level and the demo: the file's name
// without its folder and extension.
QString levelNameCaption(const QString &file);

// Whether a level text holds a field at all: a file of nothing but line ends
// has none, and the game refuses it.
bool hasField(const toolkit::Lines &level);
// The refusal of a file without a field, naming it.
QString noFieldMessage(const QString &file);

// An own level is played by two when its text holds both players' letters.
bool isTwoPlayerLevel(const QByteArray &text);

} // namespace levelsequence
