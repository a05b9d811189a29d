/*
 * Writes the motions that keys and chasers ask for into the move records. Without buffered turns a
 * key sets the motion at once; with them it goes to the player's TurnBuffer, and beforeEngineStep
 * offers a pending turn again, which is why it has to run ahead of each engine step. The move and
 * animation objects are held as QPointers; keyDown and beforeEngineStep do nothing once either is
 * gone.
 */
#include "playsteering.h"

#include "Move.h"
#include "anim.h"
#include "cast.h"
#include "doorways.h"
#include "levelgeometry.h"

PlaySteering::PlaySteering(TMove &move, Tanim &anim)
    : m_move(&move)
    , m_anim(&anim)
{
}

Motion PlaySteering::motionOf(KeyMap::Action action)
{
    // Up is the negative y direction. Stop breaks out to the empty Motion at the end.
    switch (action) {
    case KeyMap::Action::Up:
        return {0, -level::kPlayerStep};
    case KeyMap::Action::Down:
        return {0, level::kPlayerStep};
    case KeyMap::Action::Left:
        return {-level::kPlayerStep, 0};
    case KeyMap::Action::Right:
        return {level::kPlayerStep, 0};
    case KeyMap::Action::Stop:
        break;
    }
    return {};
}

void PlaySteering::keyDown(int key)
{
    if (!m_move || !m_anim)
        return;
    // find gives at most one binding, so a key turns at most one player; the facing is refreshed
    // for each shown player even when the key is not bound.
    const std::optional<KeyMap::Binding> binding = m_keys.find(key);
    for (int player : {1, 2}) {
        if (!m_anim->figur(player)->anzeigen)
            continue;
        if (binding && binding->player == player)
            turn(player, motionOf(binding->action));
        updateFacing(player);
    }
}

void PlaySteering::turn(int player, Motion motion)
{
    TMoveFigur &record = *m_move->FigurMove(player);
    if (!m_settings.bufferedTurns) {
        record.xBewegung = motion.x;
        record.yBewegung = motion.y;
        return;
    }
    // Players count from 1, the array from 0. The buffer gets the test for an open way as a
    // function, so it can ask at the moment it needs the answer.
    m_turns[size_t(player - 1)].press(record, motion, [player](Motion m) { return doorways::wayOpen(player, m); });
}

// Up and down keep the side the mouse faced.
void PlaySteering::updateFacing(int player)
{
    const TMoveFigur &record = *m_move->FigurMove(player);
    TFigur &f = *m_anim->figur(player);
    if (record.xBewegung < 0)
        f.temp1 = 0;
    else if (record.xBewegung > 0)
        f.temp1 = 3;
}

void PlaySteering::beforeEngineStep()
{
    if (!m_settings.bufferedTurns || !m_move || !m_anim)
        return;
    for (int player : {1, 2}) {
        if (!m_turns[size_t(player - 1)].pending())
            continue;
        m_turns[size_t(player - 1)].beforeStep(*m_move->FigurMove(player),
                                                [player](Motion m) { return doorways::wayOpen(player, m); });
        // A kept turn may have been taken just now, so the facing has to follow without a key
        // press.
        updateFacing(player);
    }
}

void PlaySteering::steerChaser(int n, const TFigur &target)
{
    if (!m_move)
        return;
    TMoveFigur &record = *m_move->FigurMove(n);
    if (m_settings.smartChasers)
        // The ghost passes closed doors, so it plans its way through them.
        m_chasers.steer(record, target.x(), target.y(), n == cast::kGhost);
    else
        record.xyintelmove(target.x(), target.y());
}

void PlaySteering::levelStarted()
{
    for (TurnBuffer &buffer : m_turns)
        buffer.forget();
}
