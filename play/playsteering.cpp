#include "playsteering.h"

#include "Move.h"
#include "playmodel.h"
#include "cast.h"
#include "doorways.h"
#include "levelgeometry.h"

namespace {

// A mouse's walking frame runs through three pictures on the side it faces.
void nextFrame(TFigur &f)
{
    f.animation = f.animation - f.temp1 + 1;
    if (f.animation > 2)
        f.animation = 0;
    f.animation += f.temp1;
}

} // namespace

PlaySteering::PlaySteering(TMove &move, PlayModel &model)
    : m_move(&move)
    , m_model(&model)
{
}

Motion PlaySteering::motionOf(KeyMap::Action action)
{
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

void PlaySteering::act(const KeyMap::Binding &input)
{
    if (!m_move || !m_model)
        return;
    for (int player : {1, 2}) {
        if (!m_model->figur(player)->anzeigen)
            continue;
        if (input.player == player)
            turn(player, motionOf(input.action));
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
    m_turns[size_t(player - 1)].press(record, motion, [&record](Motion m) { return doorways::wayOpen(record, m); });
}

// Up and down keep the side the mouse faced.
void PlaySteering::updateFacing(int player)
{
    const TMoveFigur &record = *m_move->FigurMove(player);
    TFigur &f = *m_model->figur(player);
    if (record.xBewegung < 0)
        f.temp1 = 0;
    else if (record.xBewegung > 0)
        f.temp1 = 3;
}

bool PlaySteering::leftField() const
{
    if (!m_model)
        return false;
    const TFigur &player = *m_model->figur(1);
    return player.x() < 0 || player.y() < 0 || player.x() > m_model->fieldSize().width() || player.y() > m_model->fieldSize().height();
}

void PlaySteering::moveChasers(bool twoPlayers)
{
    if (!m_move || !m_model)
        return;
    TFigur *player1 = m_model->figur(1);
    TFigur *player2 = m_model->figur(2);
    nextFrame(*player1);
    nextFrame(*player2);

    if (twoPlayers) {
        for (int n : cast::kChasers) {
            TFigur *chaser = m_model->figur(n);
            if (!chaser->anzeigen)
                continue;
            steerChaser(n, *m_move->Naher(player1, player2, chaser));
        }
    } else {
        // Each shown player is chased in turn: with both on the field every
        // chaser makes two steps in one tick.
        for (const TFigur *target : {player1, player2}) {
            if (!target->anzeigen)
                continue;
            for (int n : cast::kChasers)
                if (m_model->figur(n)->anzeigen)
                    steerChaser(n, *target);
        }
    }

    TFigur *ghost = m_model->figur(cast::kGhost);
    if (ghost->anzeigen) {
        ghost->animation += 1;
        if (ghost->animation > 2)
            ghost->animation = 0;
    }
}

void PlaySteering::steerChaser(int n, const TFigur &target)
{
    TMoveFigur &record = *m_move->FigurMove(n);
    if (m_settings.smartChasers)
        // The ghost passes closed doors, so it plans its way through them.
        m_chasers.steer(record, target.x(), target.y(), n == cast::kGhost);
    else
        record.xyintelmove(target.x(), target.y());
}

void PlaySteering::engineStep()
{
    if (!m_move || !m_model)
        return;
    takeOpenTurns();
    m_move->los();
}

void PlaySteering::takeOpenTurns()
{
    if (!m_settings.bufferedTurns)
        return;
    for (int player : {1, 2}) {
        if (!m_turns[size_t(player - 1)].pending())
            continue;
        TMoveFigur &record = *m_move->FigurMove(player);
        m_turns[size_t(player - 1)].beforeStep(record, [&record](Motion m) { return doorways::wayOpen(record, m); });
        updateFacing(player);
    }
}

void PlaySteering::levelStarted()
{
    for (TurnBuffer &buffer : m_turns)
        buffer.forget();
}
