#include "checkrun.h"

#include "checkreport.h"

#include <QThread>

CheckRun::CheckRun(qint64 playLimit, int levelCount)
    : m_levelCount(levelCount)
    , m_playLimit(playLimit)
{
    // Received on the window's thread: the run has ended for a receiver
    // once `ended` reaches it.
    connect(this, &CheckRun::ended, this, [this] { m_ended = true; });
}

std::unique_ptr<CheckRun> CheckRun::ofLevel(const toolkit::Lines &level, qint64 playLimit)
{
    std::unique_ptr<CheckRun> run(new CheckRun(playLimit, 1));
    run->m_level = level;
    CheckRun *self = run.get();
    run->m_work = [self] {
        const std::optional<QString> report =
            CheckReport(self->m_playLimit).text(self->m_level, [self](qint64 tick) { return self->goOn(1, tick); });
        if (report)
            emit self->levelReported(*report);
        self->finish(!report);
    };
    return run;
}

std::unique_ptr<CheckRun> CheckRun::ofCollection(const LevelCollection &collection, qint64 playLimit)
{
    std::unique_ptr<CheckRun> run(new CheckRun(playLimit, int(collection.levels.size())));
    CheckRun *self = run.get();
    run->m_work = [self, collection] {
        for (int number = 1; number <= self->m_levelCount; ++number) {
            emit self->progressed(number, self->m_levelCount, 0);
            const std::optional<LevelVerdict> verdict = checkCollectionLevel(
                collection, number, self->m_playLimit, [self, number](qint64 tick) { return self->goOn(number, tick); });
            if (!verdict || self->m_stop) {
                self->finish(true);
                return;
            }
            emit self->verdictReady(number - 1, *verdict);
        }
        self->finish(false);
    };
    return run;
}

CheckRun::~CheckRun()
{
    stop();
    if (m_thread)
        m_thread->wait();
}

void CheckRun::start()
{
    if (m_thread)
        return;
    m_thread.reset(QThread::create(m_work));
    m_thread->start();
}

void CheckRun::stop()
{
    m_stop = true;
}

bool CheckRun::goOn(int number, qint64 tick)
{
    if (tick > 0 && tick % kProgressTicks == 0)
        emit progressed(number, m_levelCount, tick);
    return !m_stop;
}

void CheckRun::finish(bool stopped)
{
    emit ended(stopped);
}
