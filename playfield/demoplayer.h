#pragma once

#include <QtGlobal>

#include <optional>

class Tanim;
class TMove;

// A steering that plays player 1 like a person at the keys. Before each tick
// it looks at the field and says which of player 1's keys to press, if any;
// the caller presses it through the game's own key handling, so a demo run
// can be recorded like any other. It walks to the nearest point it can reach
// with the doors as they stand; when a closed door shuts off every remaining
// point it walks to a lever. It pays no heed to the chasers: a catch sends
// the mouse back to its start, and it sets out again from there.
namespace demo {

enum class Press { Left, Right, Up, Down, Stop };

// Player 1's key for a press, as the game's key handling knows it.
int defaultKey(Press press);

class DemoPlayer
{
public:
    // The key to press before the next tick, or nothing when the mouse is to
    // go on as it does. Reads the level text, the points still there, the
    // doors and levers, and player 1's figure and movement record.
    std::optional<Press> nextPress(const Tanim &anim, TMove &move) const;
};

} // namespace demo
