#pragma once

#include "lines.h"

#include <QString>
#include <QtGlobal>

// What "Level prüfen" says about a level, in one box: the verdict with
// every problem, the hints, and for a level that can be played the demo
// player's play-through of at most `playLimit` ticks.
class CheckReport
{
public:
    explicit CheckReport(qint64 playLimit)
        : m_playLimit(playLimit)
    {
    }

    QString text(const toolkit::Lines &level) const;

private:
    qint64 m_playLimit;
};
