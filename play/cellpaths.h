#pragma once

#include "lines.h"

#include <QtGlobal>

#include <functional>
#include <optional>
#include <vector>

class TKollAb;

// Shortest ways over the cells of a level, four neighbours to a cell, for
// figures that plan instead of heading straight at their goal.
namespace paths {

struct Cell {
    int column = 0;
    int line = 0;
    bool operator==(const Cell &) const = default;
};

// Whether a figure may stand on a cell, lined up with it.
using Passable = std::function<bool(Cell)>;

// The cells where the engine's wall test lets a figure of one cell stand,
// with `table` saying which characters block. The test reads `lines` and
// `table` when it is called: both must outlive it.
Passable byWallTest(const toolkit::Lines &lines, const TKollAb &table, qint32 cellSize = 20);
// `base` with the given cells closed as well, for example closed doors.
Passable closing(Passable base, std::vector<Cell> closed);

// The cell that holds the centre of a figure box of cellSize × cellSize at (x, y).
// A figure between two cells belongs to the one it covers more of; on a tie
// (half a cell) to the right or lower one.
Cell cellAt(qint64 x, qint64 y, qint32 cellSize = 20);
// The top-left pixel of a cell.
qint32 pixelOf(int index, qint32 cellSize = 20);

// One breadth-first search from an origin cell over a grid of columns × lines,
// with the distances and ways to every cell it reaches. Each cell's
// passability is asked at most once, so the search is linear in the cells.
// Neighbours are tried in the order left, right, up, down, which decides
// between ways of equal length, so the same level gives the same ways.
// The origin counts as reached even where `passable` would refuse it.
class CellPaths
{
public:
    static constexpr int kUnreachable = -1;

    CellPaths(int columns, int lines, const Passable &passable, Cell origin);

    int columns() const { return m_columns; }
    int lines() const { return m_lines; }
    Cell origin() const { return m_origin; }

    bool contains(Cell c) const;
    bool reaches(Cell c) const { return distance(c) != kUnreachable; }
    // Steps from the origin, or kUnreachable (also outside the grid).
    int distance(Cell c) const;

    // The neighbour of `from` one step nearer to the origin, on a shortest
    // way back: where a chaser goes next when the origin is its target.
    // Nothing for the origin itself or a cell not reached.
    std::optional<Cell> towardsOrigin(Cell from) const;
    // The first cell after the origin on a shortest way to `target`.
    // Nothing for the origin itself or a cell not reached.
    std::optional<Cell> firstStepTo(Cell target) const;
    // The way from the origin to `target`: every cell after the origin up to
    // and with the target; empty when the target is the origin or not reached.
    std::vector<Cell> pathTo(Cell target) const;
    // The nearest reached cell for which `wanted` holds; among equally near
    // ones the first the search found. The origin itself counts.
    std::optional<Cell> nearest(const std::function<bool(Cell)> &wanted) const;

private:
    int indexOf(Cell c) const { return c.line * m_columns + c.column; }
    Cell cellOf(int index) const { return {index % m_columns, index / m_columns}; }

    int m_columns;
    int m_lines;
    Cell m_origin;
    std::vector<int> m_distance;
    // Each reached cell's neighbour one step nearer to the origin (-1 for the origin).
    std::vector<int> m_previous;
    // The reached cells in the order the search found them.
    std::vector<int> m_order;
};

} // namespace paths
