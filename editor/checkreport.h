#pragma once

#include "lines.h"

#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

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

    // The report on `level`, asking `goOn` before each tick the demo player plays with
    // the ticks played so far; nothing when it said no.
    std::optional<QString> text(const toolkit::Lines &level, const std::function<bool(qint64)> &goOn) const;

private:
    qint64 m_playLimit;
};
