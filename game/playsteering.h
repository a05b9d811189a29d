#pragma once

#include "gamesettings.h"
#include "pathchasers.h"
#include "turnbuffer.h"

#include <QPointer>

#include <array>

class TFigur;
class TMove;
class Tanim;

// How the players' keys and the chasers move the figures of a running level,
// under the play settings: the classic game sets a motion at once and steers
// every chaser straight at its player; the options buffer early turns and let
// the chasers find their way round walls and doors.
class PlaySteering
{
public:
    PlaySteering(TMove &move, Tanim &anim);

    void setSettings(const PlaySettings &settings) { m_settings = settings; }
    const PlaySettings &settings() const { return m_settings; }
    void setKeys(const KeyMap &keys) { m_keys = keys; }
    const KeyMap &keys() const { return m_keys; }

    // A key reached the running level: each shown player whose key it is gets
    // its motion (or keeps the turn for later), and every shown player's
    // facing follows its motion.
    void keyDown(int key);
    // Before the engine step of a tick: kept turns whose way has opened.
    void beforeEngineStep();
    // One steering step of chaser n towards the target figure.
    void steerChaser(int n, const TFigur &target);
    // A level starts: turns kept from the last one are forgotten.
    void levelStarted();

    // The motion a player's action gives, in pixels per engine step.
    static Motion motionOf(KeyMap::Action action);

private:
    void turn(int player, Motion motion);
    void updateFacing(int player);

    QPointer<TMove> m_move;
    QPointer<Tanim> m_anim;
    PlaySettings m_settings;
    KeyMap m_keys = KeyMap::classic();
    std::array<TurnBuffer, 2> m_turns;
    PathChasers m_chasers;
};
