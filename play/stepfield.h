#pragma once

#include "cellpaths.h"

#include <cstdint>
#include <limits>
#include <vector>

// Steps over the cells of a level to the nearest of many cells at once, for a
// steering that asks every tick and must stay cheap on the largest levels.
namespace paths {

// Which cells of a grid may be stood on, asked once per cell and kept.
class OpenCells
{
public:
    OpenCells() = default;
    OpenCells(int columns, int lines, const Passable &passable);

    int columns() const { return m_columns; }
    int lines() const { return m_lines; }
    bool contains(Cell c) const { return c.column >= 0 && c.line >= 0 && c.column < m_columns && c.line < m_lines; }
    // False outside the grid.
    bool isOpen(Cell c) const { return contains(c) && m_open[index(c)]; }
    // Shuts a cell; one outside the grid is ignored.
    void close(Cell c);

    size_t index(Cell c) const { return size_t(c.line) * size_t(m_columns) + size_t(c.column); }
    Cell cellOf(size_t i) const { return {int(i % size_t(m_columns)), int(i / size_t(m_columns))}; }

private:
    int m_columns = 0;
    int m_lines = 0;
    std::vector<std::uint8_t> m_open;
};

// The steps from each open cell to the nearest source cell, found by one
// breadth-first search from all sources at once over the open cells; a
// closed source is no source. The search stops after `depth` steps and,
// when cells are `asked`, as soon as the nearest of them is known along with
// every cell one step further: the rest can only be farther.
class StepField
{
public:
    static constexpr int kUnreached = -1;
    static constexpr int kNoDepth = std::numeric_limits<int>::max();

    StepField(const OpenCells &open, const std::vector<Cell> &sources, const std::vector<Cell> &asked = {},
              int depth = kNoDepth);

    // Steps to the nearest source, or kUnreached (also outside the grid and
    // beyond where the search stopped).
    int steps(Cell c) const;
    // The cells reached, nearest first.
    std::vector<Cell> reached() const;

private:
    const OpenCells &m_open;
    // Steps fit 16 bits on a level within the size bound (40 000 cells); the
    // smaller grid keeps a search per tick cheap to set up on the largest levels.
    std::vector<std::uint16_t> m_steps;
    std::vector<size_t> m_order;
};

} // namespace paths
