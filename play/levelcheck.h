#pragma once

#include "levelgeometry.h"
#include "lines.h"

#include <QPoint>
#include <QStringList>

#include <optional>
#include <vector>

// Checks of a level text that a player cares about before playing it: its
// shape, its start letters, doors without levers and, above all, whether
// player one can reach every point from "S". The search walks the player in
// 10-pixel steps, as the keys move it, through the engine's own wall test;
// closed doors stop it, touching a lever flips the lever's two doors.
namespace levelcheck {

using Cell = level::Cell;

// Every point cell that player one cannot collect, in the order the game
// numbers the points (column by column, top to bottom). Empty when there is
// no "S": then nothing is reachable and the caller reports the missing start.
std::vector<Cell> unreachablePoints(const toolkit::Lines &level);

// The point cells of the level in the game's numbering order.
std::vector<Cell> pointCells(const toolkit::Lines &level);

// Where the placement would put the figure of `letter`: its last occurrence
// column by column, or nothing.
std::optional<Cell> startCell(const toolkit::Lines &level, char letter);

// Where the outer ring of cells is not a wall ("1" … "6"), in reading order.
std::vector<Cell> gapsInBorder(const toolkit::Lines &level);

// Every problem of the level, each as one German sentence for the designer:
// no "S", a start letter used more than once, lines of another length than
// the first, bytes outside the level alphabet, points player one cannot
// reach, doors without their lever, no point at all. Empty when all is well.
QStringList problems(const toolkit::Lines &level);

// What the designer may want to know although the level plays: each gap in
// the outer wall, since running out through it ends the game (a border cell
// missing from a short line is no gap: the line's length is a problem); a
// door that no wall holds, a lever whose doors are missing, a chaser that
// starts beside a mouse. Empty when there is none of these.
QStringList hints(const toolkit::Lines &level);

} // namespace levelcheck
