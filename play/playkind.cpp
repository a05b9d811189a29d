/*
 * Sorts play settings into the kinds a player chooses between and words them for the menu.
 * modern() is the pattern for the Modern kind, and kindOf compares settings with it. menuLine
 * builds on kindOf, so a change to the pattern also changes which settings the menu calls Modern.
 */
#include "playkind.h"

#include <QCoreApplication>

namespace playkind {

PlaySettings modern()
{
    // Fields not named here keep the defaults of PlaySettings.
    PlaySettings play;
    play.bufferedTurns = true;
    play.smartChasers = true;
    play.lives = kLivesByDifficulty;
    play.difficulty = Difficulty::Normal;
    return play;
}

Kind kindOf(const PlaySettings &play)
{
    if (isClassic(play))
        return Kind::Classic;
    PlaySettings asModern = modern();
    // Taking over the difficulty leaves it out of the comparison: modern() changed to Hard still
    // equals the pattern, but with smartChasers off it does not.
    asModern.difficulty = play.difficulty;
    return play == asModern ? Kind::Modern : Kind::Own;
}

QString name(Kind kind)
{
    switch (kind) {
    case Kind::Classic:
        return QCoreApplication::translate("PlayKind", "Klassisch");
    case Kind::Modern:
        return QCoreApplication::translate("PlayKind", "Modern");
    // Leaves the switch for the return below, which also names a value outside the enumerators.
    case Kind::Own:
        break;
    }
    return QCoreApplication::translate("PlayKind", "Eigene");
}

QString difficultyLabel(Difficulty difficulty)
{
    switch (difficulty) {
    case Difficulty::Easy:
        return QCoreApplication::translate("PlayKind", "leicht");
    case Difficulty::Hard:
        return QCoreApplication::translate("PlayKind", "schwer");
    case Difficulty::Normal:
        break;
    }
    return QCoreApplication::translate("PlayKind", "normal");
}

QString menuLine(const PlaySettings &play)
{
    const Kind kind = kindOf(play);
    if (kind == Kind::Classic)
        return QCoreApplication::translate("PlayKind", "Spielart: %1").arg(name(kind));
    const int lives = livesAtStart(play);
    const QString livesText = lives == 0 ? QCoreApplication::translate("PlayKind", "ohne Leben")
                                         : QCoreApplication::translate("PlayKind", "%1 Leben").arg(lives);
    return QCoreApplication::translate("PlayKind", "Spielart: %1 (%2, %3)")
        .arg(name(kind), difficultyLabel(play.difficulty), livesText);
}

} // namespace playkind
