/*
 * Decides from its arguments and constants alone how a level is named, who is called the winner,
 * what follows a win, and whether a level's text contains the letter of each player.
 */
#include "levelsequence.h"

#include "cast.h"
#include "levelgeometry.h"

namespace levelsequence {

QString stockLevelName(int number, bool twoPlayers)
{
    return (twoPlayers ? QStringLiteral("lev") : QStringLiteral("ein")) + QString::number(number)
        + level::kStockSuffix;
}

QString winnerText(bool twoPlayers, qint32 punkte1, qint32 punkte2)
{
    if (!twoPlayers)
        return kWonAlone;
    if (punkte1 > punkte2)
        return QStringLiteral("Gewonnen, schwarze");
    if (punkte2 > punkte1)
        return QStringLiteral("Gewonnen, graue");
    return QStringLiteral("Gewonnen, Beide");
}

AfterWin afterWin(const Modes &modes)
{
    if (modes.ownLevel)
        return AfterWin::BackToMenu;
    if (modes.testLevel)
        return AfterWin::EndProgram;
    // Only stock levels get here: number kStockLevels gives AllDone, the one before it NextLevel.
    return modes.levelNumber + 1 > kStockLevels ? AfterWin::AllDone : AfterWin::NextLevel;
}

bool isTwoPlayerLevel(const QByteArray &text)
{
    // One missing player letter is enough for false; other figures are not asked for.
    for (const cast::Figure &f : cast::kFigures)
        if (cast::isPlayer(f.number) && !text.contains(f.letter))
            return false;
    return true;
}

} // namespace levelsequence
