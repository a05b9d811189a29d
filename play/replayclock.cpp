#include "replayclock.h"

#include "tickcount.h"

namespace replay {

namespace {

// The clock that is the tick count now; a clock that goes after a newer one
// was made leaves the newer one in place.
const ReplayClock *g_current = nullptr;

} // namespace

ReplayClock::ReplayClock()
{
    g_current = this;
    toolkit::setTickSource([this] { return now(); });
}

ReplayClock::~ReplayClock()
{
    if (g_current != this)
        return;
    g_current = nullptr;
    toolkit::setTickSource({});
}

} // namespace replay
