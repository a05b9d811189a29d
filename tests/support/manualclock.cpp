/*
 * Makes the tick count read this object's m_now until destruction.
 */
#include "manualclock.h"

#include "tickcount.h"

ManualClock::ManualClock(quint32 now)
    : m_now(now)
{
    toolkit::setTickSource([this] { return m_now; });
}

ManualClock::~ManualClock()
{
    toolkit::setTickSource({});
}
