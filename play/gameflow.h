#pragma once

#include "gamesession.h"

#include <QtGlobal>

#include <memory>

class PlayModel;
class TEreignis;
class TMove;
namespace demo {
class DemoPlayer;
}
namespace replay {
class Tape;
}

// What a run's course reports to whoever shows it: the game's window, or the
// headless game that only keeps score. Each call comes as the flow reaches it
// within a tick.
class FlowView
{
public:
    virtual ~FlowView() = default;
    // A meeting or a taken point changed a score or has a sound.
    virtual void callMade(const GameSession::Call &call) = 0;
    // Player 1 has run out through a gap in the outer wall; the level is over
    // and the tick makes no engine step.
    virtual void fieldLeft() = 0;
    // The level's last point was taken in this tick's engine step. Told after
    // the step has shown its frame; the view may end the level, set up the
    // next one or end the run here.
    virtual void levelWon() = 0;
};

// The course of a run, tick by tick, for the window and the headless game
// alike: who presses (the players between two ticks, the demo player and a
// recording played back at the tick's start), the look at the field's gap,
// the chasers and the engine step, and what the step reports. The order of a
// tick is written here and nowhere else.
class GameFlow
{
public:
    GameFlow();
    ~GameFlow();
    GameFlow(const GameFlow &) = delete;
    GameFlow &operator=(const GameFlow &) = delete;

    // The level's figures and their engine; the engine's events come to this
    // flow, which tells `view` (not owned) of them.
    void attach(PlayModel &model, TMove &move, TEreignis &hub, FlowView &view);

    GameSession &session() { return m_session; }
    const GameSession &session() const { return m_session; }

    // The run's recorder or player, or none; not owned.
    void setTape(replay::Tape *tape);

    // The demo player steers player 1 from the next tick on, one player for
    // the whole run (it keeps its patience from tick to tick); after
    // `tickLimit` ticks (0: none) the demo is over.
    void startDemo(qint64 tickLimit = 0);
    void stopDemo();
    bool isDemoRunning() const { return m_demo != nullptr; }

    // Why a tick did not run.
    enum class Halt {
        None,
        ReplayAtEnd, // the recording played back has come to its end tick
        DemoOver,    // the demo has played its ticks
    };
    // One tick: the demo player's key, then the keys a recording has due,
    // then the field's gap (player 1 only), then the chasers steer and the
    // engine steps while the level runs, and last the level's end, if the
    // step came to it. A player's own key is pressed between two ticks
    // through the session, as it comes.
    Halt tick();

private:
    GameSession m_session;
    TMove *m_move = nullptr;
    FlowView *m_view = nullptr;
    // The engine step in hand took the level's last point.
    bool m_levelWon = false;
    replay::Tape *m_tape = nullptr;
    std::unique_ptr<demo::DemoPlayer> m_demo;
    qint64 m_demoTickLimit = 0;
    qint64 m_demoTicks = 0;
};
