#pragma once

#include "recording.h"
#include "replayclock.h"

#include <vector>

// One run on tape: while it lives the game's clock is the tick count. A tape
// either records a run as it is played or plays a recorded one back; the
// game (in its window or without one) tells it when a run starts and ends,
// which levels it sets up, when a tick begins and which keys reach it.
namespace replay {

class Tape
{
public:
    // A tape that records the next run.
    Tape();
    // A tape that plays `recording` back.
    explicit Tape(Recording recording);
    Tape(const Tape &) = delete;
    Tape &operator=(const Tape &) = delete;

    bool isReplaying() const { return m_replaying; }
    // Whether a run is on the tape now: from its start to its end.
    bool isRunning() const { return m_running; }
    bool isFinished() const { return m_finished; }
    // Ticks since the program started; a run counts its own from 1.
    qint64 tick() const { return m_clock.tick(); }

    // What the replayed run was recorded as, or what is recorded so far.
    const Recording &recording() const { return m_recording; }

    void runStarted(RunKind kind, bool twoPlayers, bool playersSwapped,
                    std::vector<std::pair<QString, QString>> settings = {});
    // A level set up in the run; `stockName` is set for a stock level.
    void levelStarted(const toolkit::Lines &level, const QString &name, bool stock);
    // Moves the clock on to the next tick and returns the keys that take
    // effect before it runs: the recorded ones when replaying, none otherwise.
    std::vector<int> beginTick();
    // Whether a replayed run has played every tick its recording ran: it
    // ends there, however the recorded run ended and whatever this one did.
    bool atRecordedEnd() const;
    // A key that reached the game's key handling between two ticks.
    void keyReached(int key);
    void pointTaken() { ++m_points; }
    // The run is over; what it ended like. Afterwards nothing more is taped.
    RunEnd runEnded(Ending ending, qint32 score1, qint32 score2);
    // How the taped run ended, once it has.
    const RunEnd &end() const { return m_end; }

private:
    ReplayClock m_clock;
    Recording m_recording;
    bool m_replaying = false;
    bool m_running = false;
    bool m_finished = false;
    qint32 m_points = 0;
    RunEnd m_end;
    size_t m_nextKey = 0;
    qint64 m_runStart = 0; // the clock's tick when the run started
};

} // namespace replay
