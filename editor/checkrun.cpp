/*
 * Builds a check as a job, which start() hands to the worker and whose findings leave as signals.
 * The demo player asks goOn() between ticks, which is how both progress and a stop get through.
 * The signals are emitted from inside the job.
 */
#include "checkrun.h"

#include "checkreport.h"


CheckRun::CheckRun(qint64 playLimit, int levelCount)
    : m_levelCount(levelCount)
    , m_playLimit(playLimit)
{
}

std::unique_ptr<CheckRun> CheckRun::ofLevel(const toolkit::Lines &level, qint64 playLimit)
{
    std::unique_ptr<CheckRun> run(new CheckRun(playLimit, 1));
    run->m_level = level;
    // The job keeps a plain pointer, as the run owns the job and must outlive it.
    CheckRun *self = run.get();
    run->m_job = [self] {
        const std::optional<QString> report =
            CheckReport(self->m_playLimit).text(self->m_level, [self](qint64 tick) { return self->goOn(1, tick); });
        if (report)
            emit self->levelReported(*report);
        emit self->ended(!report);
    };
    return run;
}

std::unique_ptr<CheckRun> CheckRun::ofCollection(const LevelCollection &collection, qint64 playLimit)
{
    std::unique_ptr<CheckRun> run(new CheckRun(playLimit, int(collection.levels.size())));
    CheckRun *self = run.get();
    // The collection is captured by value, so later edits in the window do not reach the running
    // check.
    run->m_job = [self, collection] {
        for (int number = 1; number <= self->m_levelCount; ++number) {
            emit self->progressed(number, self->m_levelCount, 0);
            const std::optional<LevelVerdict> verdict = checkCollectionLevel(
                collection, number, self->m_playLimit, [self, number](qint64 tick) { return self->goOn(number, tick); });
            // The second test catches a stop during a level that was never played, where goOn() is
            // not asked.
            if (!verdict || self->m_work.stopRequested()) {
                emit self->ended(true);
                return;
            }
            emit self->verdictReady(number - 1, *verdict);
        }
        emit self->ended(false);
    };
    return run;
}

CheckRun::~CheckRun() = default;

void CheckRun::start()
{
    m_work.start(m_job);
}

void CheckRun::stop()
{
    m_work.stop();
}

bool CheckRun::goOn(int number, qint64 tick)
{
    if (tick > 0 && tick % kProgressTicks == 0)
        emit progressed(number, m_levelCount, tick);
    return !m_work.stopRequested();
}
