/*
 * While a ReplayClock lives, its now() is the toolkit's tick source.
 */
#include "replayclock.h"

#include "tickcount.h"

namespace replay {

ReplayClock::ReplayClock()
{
    toolkit::setTickSource([this] { return now(); });
}

ReplayClock::~ReplayClock()
{
    // The source captured `this`, so it must not outlive the clock.
    toolkit::setTickSource({});
}

} // namespace replay
