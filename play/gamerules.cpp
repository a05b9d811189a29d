#include "gamerules.h"

#include "Move.h"
#include "figurendat.h"
#include "figurestate.h"
#include "levelgeometry.h"


namespace gamerules {

namespace {

// The difference is taken on the wrapping 32-bit counter, so the hold-off
// survives its wrap.
bool leverReady(const TFigur &lever, quint32 now)
{
    return quint32(now - figurestate::ConstLever(lever).lastUse()) > kLeverHoldOff;
}

// Whether a step along one axis from `before` to `after` (both measured from
// the door) keeps to its side of the door and comes no nearer to it.
bool awayOnAxis(qint64 before, qint64 after)
{
    return (before <= 0 && after <= before) || (before >= 0 && after >= before);
}

// A figure that stood in the door before its step (the door shut on it) and
// neither comes nearer to it nor crosses it with this step is walking out.
bool leavesDoor(const TFigur &m, QPoint from, const TFigur &door)
{
    return Move::overlaps(from.x(), from.y(), door.x(), door.y(), level::kMeetingMargin)
        && awayOnAxis(qint64(from.x()) - door.x(), qint64(m.x()) - door.x())
        && awayOnAxis(qint64(from.y()) - door.y(), qint64(m.y()) - door.y());
}

// A closed door pushes back anything but the ghost. Each coordinate is written
// back from the value its last write replaced, so the one that did not take
// part in the move may jump back further. A figure the door shut on is let
// out the way it goes, never further in.
bool pushBackFromDoor(int mover, int met, const FigureAt &figures, std::optional<QPoint> from)
{
    if (!cast::isDoor(met) || mover == cast::kGhost)
        return false;
    const TFigur &door = figures(met);
    if (!figurestate::ConstDoor(door).isClosed() || !door.anzeigen)
        return false;
    TFigur &m = figures(mover);
    if (from && leavesDoor(m, *from, door))
        return false;
    m.setX(m.xAlt());
    m.setY(m.yAlt());
    return true;
}

// A player on a ready lever flips its two doors.
int useLever(int mover, int met, const FigureAt &figures, quint32 now)
{
    if (!cast::isPlayer(mover) || !cast::isLever(met) || !leverReady(figures(met), now))
        return 0;
    for (int door : cast::doorsOf(met))
        figurestate::Door(figures(door)).flip();
    figurestate::Lever(figures(met)).setLastUse(now);
    return met;
}

Meeting caughtBy(int chaser, int player, cast::Penalty penalty, bool caught)
{
    Meeting m;
    m.player = player;
    m.penalty = penalty;
    m.caught = caught;
    m.sentBack = {player, chaser};
    return m;
}

} // namespace

Meeting meet(int mover, int met, const FigureAt &figures, quint32 now, std::optional<QPoint> from)
{
    const bool pushedBack = pushBackFromDoor(mover, met, figures, from);
    Meeting result;
    if (const int lever = useLever(mover, met, figures, now)) {
        result.lever = lever;
    } else if (met == cast::kGhost && figures(cast::kGhost).anzeigen) {
        // A player running into the ghost pays more on the counter than on the score.
        if (mover == 1 || (mover == 2 && figures(2).anzeigen))
            result = caughtBy(cast::kGhost, mover, cast::figure(cast::kGhost)->runInto, false);
    } else if (cast::isChaser(mover)) {
        // Player 2 first: a hidden player 2 is not on the field and cannot be caught.
        const cast::Penalty penalty = cast::figure(mover)->catches;
        if (met == 2 && figures(2).anzeigen)
            result = caughtBy(mover, 2, penalty, true);
        else if (met == 1)
            result = caughtBy(mover, 1, penalty, true);
    }
    result.pushedBack = pushedBack;
    return result;
}

int scorer(int collector)
{
    return collector == 1 ? 1 : 2;
}

void resetDoors(const FigureAt &figures)
{
    for (const cast::Figure &member : cast::kFigures)
        if (cast::isDoor(member.number))
            figurestate::Door(figures(member.number)).setClosed(member.game.animation == 0);
}

} // namespace gamerules
