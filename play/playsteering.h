#pragma once

#include "rulebook.h"

#include <QPointer>

class TFigur;
class TMove;
class PlayModel;
namespace lives {
class Lives;
}

// What one tick and one key do to the figures of a running level, apart from
// any window and under the play settings. The game's window, its replays and
// demo, and the headless game all play through it, so a recorded run comes
// out the same wherever it is played. How a mouse turns and how a chaser
// heads for it is the rule book's, as the play settings choose.
class PlaySteering
{
public:
    // Steers by `rules`, which the caller keeps (the game session's).
    PlaySteering(TMove &move, PlayModel &model, RuleBook &rules);

    // A player's action reached the running level: that player, when shown,
    // gets its motion (or keeps the turn for later), and every shown
    // player's facing follows its motion.
    void act(const KeyMap::Binding &input);
    // Whether player 1 has left the field through a gap in the outer wall.
    bool leftField() const;
    // The walking frames of the mice, each chaser's steering step towards its
    // player (in two-player mode the nearer one; else every shown player in
    // turn) and the ghost's frame.
    void moveChasers(bool twoPlayers);
    // The engine's step of the tick, after the kept turns whose way has opened.
    void engineStep();
    // A level starts: turns kept from the last one are forgotten.
    void levelStarted();
    // The run's lives (not owned): a mouse out of the run is chased by no
    // one and takes no kept turn.
    void setLives(const lives::Lives *runLives) { m_lives = runLives; }

    // The motion a player's action gives, in pixels per engine step.
    static Motion motionOf(KeyMap::Action action);

private:
    void takeOpenTurns();
    void steerChaser(int n, const TFigur &target);
    void updateFacing(int player);
    bool isOut(int player) const;

    QPointer<TMove> m_move;
    QPointer<PlayModel> m_model;
    RuleBook &m_rules;
    const lives::Lives *m_lives = nullptr;
};
