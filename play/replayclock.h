#pragma once

#include <QtGlobal>

namespace replay {

// The game's clock while a run is recorded or replayed: it stands still
// between ticks and moves on 100 ms as each tick begins, so everything that
// reads the tick count (a lever's one-second hold-off, the engine's quiet
// period after its creation) sees the same times in every replay, however
// late the real timer fires. It starts at one minute: a real clock stands
// far past the hold-off at a game's first tick, so a lever works at once.
// While it lives it is the toolkit's tick count; afterwards the steady clock is.
class ReplayClock
{
public:
    static constexpr quint32 kStart = 60000;
    static constexpr quint32 kTickLength = 100;

    ReplayClock();
    ~ReplayClock();
    ReplayClock(const ReplayClock &) = delete;
    ReplayClock &operator=(const ReplayClock &) = delete;

    // The ticks begun so far; the first tick of a run is tick 1.
    qint64 tick() const { return m_tick; }
    void beginTick() { ++m_tick; }
    quint32 now() const { return kStart + quint32(m_tick) * kTickLength; }

private:
    qint64 m_tick = 0;
};

} // namespace replay
