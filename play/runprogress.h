#pragma once

#include <QString>

class GameFlow;
class PlayModel;

// Where a run stands, as the panel beside the field shows it in every kind
// of play but the classic one: the name of the set being played, the
// level's title and the cheese still to take.
struct RunProgress {
    QString setName; // empty for a level outside a set (an own or test level)
    QString title;   // empty outside a set: the level's name shows under "Level:"
    int cheeseLeft = 0;
    bool operator==(const RunProgress &) const = default;
};

RunProgress runProgress(const GameFlow &flow, const PlayModel &model);
