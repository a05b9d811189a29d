#pragma once

#include <QtGlobal>

#include <atomic>
#include <functional>
#include <memory>

class QThread;

namespace toolkit {

// Work done on a thread of its own beside the window, which can be asked to
// stop: the work looks at stopRequested() between its steps. Destroying it
// asks the work to stop and waits for its thread.
class StoppableWork
{
public:
    StoppableWork();
    ~StoppableWork();
    StoppableWork(const StoppableWork &) = delete;
    StoppableWork &operator=(const StoppableWork &) = delete;

    // Starts `work` on the thread; only the first call does.
    void start(std::function<void()> work);
    void stop() { m_stop = true; }
    bool stopRequested() const { return m_stop; }

private:
    std::unique_ptr<QThread> m_thread;
    std::atomic<bool> m_stop{false};
};

} // namespace toolkit
