#pragma once

#include "collectioncheck.h"
#include "levelcollection.h"
#include "lines.h"
#include "stoppablework.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

// A check that runs beside the editor's window on a thread of its own, so
// the window keeps answering: "Level prüfen" on a copy of the level's text,
// or "Sammlung prüfen" level after level. What it reaches and finds arrives
// by signals as it comes; stop() ends it at the demo player's next tick.
// Destroying a run stops it and waits for its thread.
class CheckRun : public QObject
{
    Q_OBJECT
public:
    // How often the demo player's progress is told, in ticks played.
    static constexpr qint64 kProgressTicks = 25;

    static std::unique_ptr<CheckRun> ofLevel(const toolkit::Lines &level, qint64 playLimit);
    static std::unique_ptr<CheckRun> ofCollection(const LevelCollection &collection, qint64 playLimit);
    ~CheckRun() override;

    void start();
    void stop();

    // The text the level check plays, as it was when the check began.
    const toolkit::Lines &level() const { return m_level; }
    int levelCount() const { return m_levelCount; }
    qint64 playLimit() const { return m_playLimit; }

signals:
    // The demo player has played `ticks` of level `number` (from 1) of `count`.
    void progressed(int number, int count, qint64 ticks);
    // What "Level prüfen" says.
    void levelReported(const QString &report);
    // The verdict on one level of "Sammlung prüfen", its row from 0.
    void verdictReady(int row, const LevelVerdict &verdict);
    // The run is over, by itself or stopped.
    void ended(bool stopped);

private:
    CheckRun(qint64 playLimit, int levelCount);
    // Asked before each tick of level `number`: tells the progress now and
    // then, and says no once stop() was called.
    bool goOn(int number, qint64 tick);

    std::function<void()> m_job;
    toolkit::Lines m_level;
    int m_levelCount;
    qint64 m_playLimit;
    // Last: its thread has ended before the rest goes.
    toolkit::StoppableWork m_work;
};
