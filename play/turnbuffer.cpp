/*
 * Decides whether a pressed turn enters the engine record now or waits, and tries a waiting one
 * again before each step. press clears the old turn first, so the latest press wins.
 */
#include "turnbuffer.h"

#include "Move.h"

namespace {

Motion motionOf(const TMoveFigur &record)
{
    return {record.xBewegung, record.yBewegung};
}

void apply(TMoveFigur &record, Motion motion)
{
    record.xBewegung = motion.x;
    record.yBewegung = motion.y;
}

// Stopping, going on and turning back need no opening.
bool takenAtOnce(Motion now, Motion wanted)
{
    const bool stop = wanted == Motion{};
    const bool same = wanted == now;
    // Moving at {2, 0}, {-2, 0} turns back at once, while {0, 2} must pass the way test.
    const bool reverse = wanted == Motion{-now.x, -now.y} && now != Motion{};
    return stop || same || reverse;
}

} // namespace

void TurnBuffer::press(TMoveFigur &record, Motion motion, const WayTest &open)
{
    m_pending.reset();
    if (takenAtOnce(motionOf(record), motion) || open(motion))
        apply(record, motion);
    else
        m_pending = motion;
}

void TurnBuffer::beforeStep(TMoveFigur &record, const WayTest &open)
{
    if (!m_pending || !open(*m_pending))
        return;
    apply(record, *m_pending);
    m_pending.reset();
}
