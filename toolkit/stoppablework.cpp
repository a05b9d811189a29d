/*
 * Runs one function on one QThread; the pointer outlives the finished work, so a later start()
 * still does nothing.
 */
#include "stoppablework.h"

#include <QThread>

namespace toolkit {

StoppableWork::StoppableWork() = default;

StoppableWork::~StoppableWork()
{
    stop();
    if (m_thread)
        m_thread->wait();
}

void StoppableWork::start(std::function<void()> work)
{
    if (m_thread)
        return;
    m_thread.reset(QThread::create(std::move(work)));
    m_thread->start();
}

} // namespace toolkit
