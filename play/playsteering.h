#pragma once

#include "gamesettings.h"
#include "pathchasers.h"
#include "turnbuffer.h"

#include <QPointer>

#include <array>

class TFigur;
class TMove;
class PlayModel;

// What one tick and one key do to the figures of a running level, apart from
// any window and under the play settings. The game's window, its replays and
// demo, and the headless game all play through it, so a recorded run comes
// out the same wherever it is played. The classic game sets a motion at once
// and steers every chaser straight at its player; the options keep early
// turns and let the chasers find their way round walls and doors.
class PlaySteering
{
public:
    PlaySteering(TMove &move, PlayModel &model);

    void setSettings(const PlaySettings &settings) { m_settings = settings; }
    const PlaySettings &settings() const { return m_settings; }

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

    // The motion a player's action gives, in pixels per engine step.
    static Motion motionOf(KeyMap::Action action);

private:
    void turn(int player, Motion motion);
    void takeOpenTurns();
    void steerChaser(int n, const TFigur &target);
    void updateFacing(int player);

    QPointer<TMove> m_move;
    QPointer<PlayModel> m_model;
    PlaySettings m_settings;
    std::array<TurnBuffer, 2> m_turns;
    PathChasers m_chasers;
};
