/*
 * Keeps a level's open cells in one flat array and measures the steps from each to its nearest
 * source. The StepField constructor does the whole search; steps and reached only read what it
 * left. The field refers to the OpenCells it was given, which must outlive it, and a cell closed
 * afterwards does not change steps already found.
 */
#include "stepfield.h"

#include <algorithm>

namespace paths {

namespace {

// The largest 16-bit value marks a cell without steps, so real step counts must stay below it.
constexpr std::uint16_t kNotReached = 0xFFFF;

} // namespace

// A negative size becomes an empty grid; cast to size_t it would ask for an enormous array.
OpenCells::OpenCells(int columns, int lines, const Passable &passable)
    : m_columns(std::max(columns, 0))
    , m_lines(std::max(lines, 0))
    , m_open(size_t(m_columns) * size_t(m_lines), 0)
{
    for (int line = 0; line < m_lines; ++line)
        for (int column = 0; column < m_columns; ++column)
            m_open[index({column, line})] = passable({column, line}) ? 1 : 0;
}

void OpenCells::close(Cell c)
{
    if (contains(c))
        m_open[index(c)] = 0;
}

StepField::StepField(const OpenCells &open, const std::vector<Cell> &sources, const std::vector<Cell> &asked,
                     int depth)
    : m_open(open)
    , m_steps(size_t(open.columns()) * size_t(open.lines()), kNotReached)
{
    // The queue is m_order itself. Nothing is taken out, an index walks along it, so it ends up
    // holding the reached cells nearest first, as reached() returns them.
    std::vector<size_t> &queue = m_order;
    // A steering builds several fields a tick: one allocation for the queue
    // of a small level instead of one per doubling.
    queue.reserve(std::min(m_steps.size(), size_t(4096)));
    // A source listed twice is queued once, because its steps are 0 by the second time.
    for (const Cell source : sources)
        if (open.isOpen(source) && m_steps[open.index(source)] == kNotReached) {
            m_steps[open.index(source)] = 0;
            queue.push_back(open.index(source));
        }
    std::vector<size_t> askedCells;
    for (const Cell c : asked)
        if (open.contains(c))
            askedCells.push_back(open.index(c));
    int nearestAsked = kNoDepth;
    for (size_t next = 0; next < queue.size(); ++next) {
        const size_t from = queue[next];
        const int steps = m_steps[from];
        // With an asked cell found at 5 steps, cells at 5 still spread to 6, but those at 6 go no
        // further.
        if (std::find(askedCells.begin(), askedCells.end(), from) != askedCells.end())
            nearestAsked = std::min(nearestAsked, steps);
        // Its neighbours would lie beyond the depth, or beyond where an asked
        // cell could still come nearer than the nearest one found.
        if (steps >= depth || (nearestAsked != kNoDepth && steps > nearestAsked))
            continue;
        const Cell here = open.cellOf(from);
        for (const Cell step : {Cell{-1, 0}, Cell{1, 0}, Cell{0, -1}, Cell{0, 1}}) {
            const Cell there{here.column + step.column, here.line + step.line};
            // isOpen comes first: it is false outside the grid, where index() would give a wrong
            // position.
            if (!open.isOpen(there) || m_steps[open.index(there)] != kNotReached)
                continue;
            m_steps[open.index(there)] = std::uint16_t(steps + 1);
            queue.push_back(open.index(there));
        }
    }
}

std::vector<Cell> StepField::reached() const
{
    std::vector<Cell> cells;
    cells.reserve(m_order.size());
    for (const size_t i : m_order)
        cells.push_back(m_open.cellOf(i));
    return cells;
}

int StepField::steps(Cell c) const
{
    if (!m_open.contains(c) || m_steps[m_open.index(c)] == kNotReached)
        return kUnreached;
    return m_steps[m_open.index(c)];
}

} // namespace paths
