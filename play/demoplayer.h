#pragma once

#include "lines.h"
#include "stepfield.h"

#include <QtGlobal>

#include <optional>

class TKollAb;
class PlayModel;
class TMove;

// A steering that plays player 1 like a person at the keys. Before each tick
// it looks at the field and says which of player 1's keys to press, if any;
// the caller presses it through the game's own key handling, so a demo run
// can be recorded like any other. It walks to the nearest point it can reach
// with the doors as they stand; when a closed door shuts off every remaining
// point it walks to a lever. It keeps a cell clear of the chasers where the
// maze lets it: when they bar every way, it runs from one that comes close,
// and otherwise walks on regardless (a catch sends the mouse back to its
// start, and it sets out again from there). After long without a point it
// stops minding them for a while. One player keeps its patience from tick
// to tick; a new one each tick is always careful.
namespace demo {

enum class Press { Left, Right, Up, Down, Stop };

// Player 1's key for a press, as the game's key handling knows it.
int defaultKey(Press press);

class DemoPlayer
{
public:
    // The key to press before the next tick, or nothing when the mouse is to
    // go on as it does. Reads the level text, the points still there, the
    // doors and levers, the chasers, and player 1's figure and movement record.
    std::optional<Press> nextPress(const PlayModel &model, TMove &move);

private:
    // The cells the walls leave open, kept while the level text stays the
    // same: the blocking table does not change during a game.
    const paths::OpenCells &wallsOf(const toolkit::Lines &lines, const TKollAb &table);

    toolkit::Lines m_wallsLevel;
    paths::OpenCells m_walls;
    size_t m_pointsLeft = 0;
    int m_ticksWithoutPoint = 0;
};

} // namespace demo
