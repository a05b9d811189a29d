#pragma once

#include "cellpaths.h"
#include "turnbuffer.h"

#include <vector>

class TMove;
class TMoveFigur;
class PlayModel;

// What the doors and walls of the running level leave open, read from an
// engine's model, level text and blocking table as they stand now.
namespace doorways {

// The cells of the doors that are shown and closed: they stop players and
// every chaser but the ghost.
std::vector<paths::Cell> closedDoorCells(const PlayModel &model);

// Whether the record's figure could make one step of `motion` from where it
// stands in its engine: the wall test lets it stand there, and no shown
// closed door would push it back.
bool wayOpen(const TMoveFigur &record, Motion motion);

// The cells a figure of `engine` may cross: its wall test, and, unless it
// passes them, the closed doors. Reads the level as it is when called.
paths::Passable passable(const TMove &engine, bool throughClosedDoors);

} // namespace doorways
