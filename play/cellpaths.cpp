/*
 * Turns pixel positions into cells and searches a level's grid breadth first from one origin. The
 * constructor does the whole search, asking a Passable that may wrap the engine's wall test and a
 * list of closed cells. It leaves behind distances, back links and the order of discovery, and the
 * queries only read these, so a later change to the level needs a new CellPaths.
 */
#include "cellpaths.h"

#include "Move.h"

#include <algorithm>
#include <limits>

namespace paths {

namespace {

// Division that rounds down, so that cells left of and above the field get
// negative numbers instead of folding onto column or line 0.
qint64 floorDiv(qint64 a, qint64 b)
{
    const qint64 q = a / b;
    // C++ division rounds towards zero: -1 / 20 gives 0 and is corrected to -1, while -20 / 20 has
    // no remainder and stays -1.
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

int clampedToInt(qint64 v)
{
    return int(std::clamp<qint64>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr Cell kNeighbours[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

} // namespace

Passable byWallTest(const toolkit::Lines &lines, const TKollAb &table, qint32 cellSize)
{
    return [&lines, &table, cellSize](Cell c) {
        const qint64 x = qint64(c.column) * cellSize;
        const qint64 y = qint64(c.line) * cellSize;
        return !Move::wallTest(lines, table, x, y, cellSize, cellSize, cellSize);
    };
}

Passable closing(Passable base, std::vector<Cell> closed)
{
    return [base = std::move(base), closed = std::move(closed)](Cell c) {
        return std::find(closed.begin(), closed.end(), c) == closed.end() && base(c);
    };
}

Cell cellAt(qint64 x, qint64 y, qint32 cellSize)
{
    if (cellSize < 1)
        return {};
    // Adding half a cell picks the cell under the centre: with size 20, x = 9 gives column 0, x =
    // 10 column 1 and x = -11 column -1.
    return {clampedToInt(floorDiv(x + cellSize / 2, cellSize)), clampedToInt(floorDiv(y + cellSize / 2, cellSize))};
}

qint32 pixelOf(int index, qint32 cellSize)
{
    return qint32(qint64(index) * cellSize);
}

CellPaths::CellPaths(int columns, int lines, const Passable &passable, Cell origin)
    : m_columns(std::max(columns, 0))
    , m_lines(std::max(lines, 0))
    , m_origin(origin)
{
    // An origin outside the grid leaves the vectors empty, so distance() must test for that before
    // it indexes.
    if (!contains(origin))
        return;
    const size_t cells = size_t(m_columns) * size_t(m_lines);
    m_distance.assign(cells, kUnreachable);
    m_previous.assign(cells, -1);
    // Whether a cell was asked about yet: each is asked once at most.
    std::vector<bool> asked(cells, false);

    m_distance[size_t(indexOf(origin))] = 0;
    m_order.push_back(indexOf(origin));
    // m_order doubles as the queue. It grows inside the loop, so it is walked by index; push_back
    // could invalidate iterators.
    for (size_t next = 0; next < m_order.size(); ++next) {
        const int from = m_order[next];
        const Cell here = cellOf(from);
        for (const Cell step : kNeighbours) {
            const Cell there{here.column + step.column, here.line + step.line};
            if (!contains(there))
                continue;
            const size_t i = size_t(indexOf(there));
            // The origin was never asked about; its distance of 0 is what keeps it from being
            // entered again.
            if (asked[i] || m_distance[i] != kUnreachable)
                continue;
            asked[i] = true;
            if (!passable(there))
                continue;
            m_distance[i] = m_distance[size_t(from)] + 1;
            m_previous[i] = from;
            m_order.push_back(int(i));
        }
    }
}

bool CellPaths::contains(Cell c) const
{
    return c.column >= 0 && c.line >= 0 && c.column < m_columns && c.line < m_lines;
}

int CellPaths::distance(Cell c) const
{
    if (!contains(c) || m_distance.empty())
        return kUnreachable;
    return m_distance[size_t(indexOf(c))];
}

std::optional<Cell> CellPaths::towardsOrigin(Cell from) const
{
    // Below 1 covers both the origin (0) and unreached cells (-1), whose back link of -1 is no
    // cell.
    if (distance(from) < 1)
        return std::nullopt;
    return cellOf(m_previous[size_t(indexOf(from))]);
}

std::optional<Cell> CellPaths::firstStepTo(Cell target) const
{
    const std::vector<Cell> way = pathTo(target);
    if (way.empty())
        return std::nullopt;
    return way.front();
}

std::vector<Cell> CellPaths::pathTo(Cell target) const
{
    const int steps = distance(target);
    if (steps < 1)
        return {};
    // The links lead back to the origin, so the way is filled from its end.
    std::vector<Cell> way(size_t(steps), Cell{});
    int at = indexOf(target);
    for (int i = steps - 1; i >= 0; --i) {
        way[size_t(i)] = cellOf(at);
        at = m_previous[size_t(at)];
    }
    return way;
}

std::optional<Cell> CellPaths::nearest(const std::function<bool(Cell)> &wanted) const
{
    // Breadth-first order never decreases in distance, so the first match is a nearest one.
    for (const int i : m_order)
        if (wanted(cellOf(i)))
            return cellOf(i);
    return std::nullopt;
}

} // namespace paths
