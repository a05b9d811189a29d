#include "tickcount.h"

#include <chrono>

namespace toolkit {

namespace {

// One clock per thread: a level check playing beside the window on a thread
// of its own keeps its run's clock without moving the window's.
std::function<quint32()> &tickSource()
{
    static thread_local std::function<quint32()> source;
    return source;
}

quint32 steadyMilliseconds()
{
    using namespace std::chrono;
    // Keeps the low 32 bits, so the count starts again at 0 after about 49.7 days.
    return quint32(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

} // namespace

quint32 tickCount()
{
    const auto &source = tickSource();
    return source ? source() : steadyMilliseconds();
}

void setTickSource(std::function<quint32()> source)
{
    tickSource() = std::move(source);
}

} // namespace toolkit
