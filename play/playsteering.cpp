/*
 * Turns a player's action and the passing of a tick into motion, facing and walking frames of the
 * figures. Motion is kept in the engine's records, position, visibility and look in the model's
 * figures, and both are reached by the same figure number. act() answers a key, engineStep() lets
 * kept turns take effect and then moves the engine on, and moveChasers() advances frames and
 * steers the chasers. How turns and chases are decided lies with the rule book, which also holds
 * the kept turns that levelStarted() drops.
 */
#include "playsteering.h"

#include "Move.h"
#include "playmodel.h"
#include "cast.h"
#include "figurestate.h"
#include "levelgeometry.h"
#include "lives.h"

PlaySteering::PlaySteering(TMove &move, PlayModel &model, RuleBook &rules)
    : m_move(&move)
    , m_model(&model)
    , m_rules(rules)
{
}

Motion PlaySteering::motionOf(KeyMap::Action action)
{
    // y grows downwards, so Up is the negative step.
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
    // Both are guarded pointers that turn null when their object is destroyed; input arriving
    // after that is dropped.
    if (!m_move || !m_model)
        return;
    for (int player : {1, 2}) {
        if (!m_model->figur(player)->anzeigen)
            continue;
        if (input.player == player)
            m_rules.turns().turn(player, *m_move->FigurMove(player), motionOf(input.action));
        updateFacing(player);
    }
}

// Up and down keep the side the mouse faced.
void PlaySteering::updateFacing(int player)
{
    const TMoveFigur &record = *m_move->FigurMove(player);
    figurestate::Mouse mouse(*m_model->figur(player));
    if (record.xBewegung < 0)
        mouse.setFacing(figurestate::Facing::Left);
    else if (record.xBewegung > 0)
        mouse.setFacing(figurestate::Facing::Right);
}

bool PlaySteering::leftField() const
{
    if (!m_model)
        return false;
    const TFigur &player = *m_model->figur(1);
    const QSize field = m_model->fieldSize();
    // The borders still count as inside: with a field 600 wide, x = 600 has not left it, x = 601
    // has.
    return player.x() < 0 || player.y() < 0 || player.x() > field.width() || player.y() > field.height();
}

void PlaySteering::moveChasers(bool twoPlayers)
{
    if (!m_move || !m_model)
        return;
    TFigur *player1 = m_model->figur(1);
    TFigur *player2 = m_model->figur(2);
    figurestate::Mouse(*player1).nextFrame();
    figurestate::Mouse(*player2).nextFrame();

    if (twoPlayers) {
        // isOut(1) is asked first, so with both mice out the target is player 2.
        for (int n : cast::kChasers) {
            TFigur *chaser = m_model->figur(n);
            if (!chaser->anzeigen)
                continue;
            // With one mouse out of the run every chaser goes for the other.
            const TFigur *target = isOut(1) ? player2 : isOut(2) ? player1 : m_move->Naher(player1, player2, chaser);
            steerChaser(n, *target);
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
    if (ghost->anzeigen)
        figurestate::nextGhostFrame(*ghost);
}

void PlaySteering::steerChaser(int n, const TFigur &target)
{
    // The ghost passes closed doors, so it plans its way through them.
    m_rules.chase().steer(*m_move->FigurMove(n), target, n == cast::kGhost);
}

void PlaySteering::engineStep()
{
    if (!m_move || !m_model)
        return;
    // Kept turns go first so that this step already moves in the new direction.
    takeOpenTurns();
    m_move->los();
}

bool PlaySteering::isOut(int player) const
{
    // Without lives set, no mouse counts as out.
    return m_lives && m_lives->isOut(player);
}

void PlaySteering::takeOpenTurns()
{
    // isOut() comes first so that takeOpenTurn() is not called for a mouse out of the run.
    for (int player : {1, 2})
        if (!isOut(player) && m_rules.turns().takeOpenTurn(player, *m_move->FigurMove(player)))
            updateFacing(player);
}

void PlaySteering::levelStarted()
{
    m_rules.turns().forget();
}
