/*
 * Works out the cells of rectangles, lines and filled areas. Rectangles and lines use coordinates
 * alone and may reach outside a level, while the fill reads the level and stays within it. A line
 * is first snapped to one of eight directions, so that its cells then follow at equal steps.
 */
#include "shapes.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace shapes {

namespace {

// tan(22.5°): a drag flatter than this is horizontal, steeper than its
// inverse vertical, and in between diagonal.
constexpr double kFlat = 0.41421356237309503;

int sign(int v)
{
    return (v > 0) - (v < 0);
}

} // namespace

std::vector<QPoint> rectangle(QPoint a, QPoint b, bool filled)
{
    const int left = std::min(a.x(), b.x());
    const int right = std::max(a.x(), b.x());
    const int top = std::min(a.y(), b.y());
    const int bottom = std::max(a.y(), b.y());
    std::vector<QPoint> cells;
    for (int y = top; y <= bottom; ++y) {
        // The frame is chosen cell by cell, so corners, or a rectangle one row high, bring no cell
        // twice.
        const bool edgeRow = y == top || y == bottom;
        for (int x = left; x <= right; ++x)
            if (filled || edgeRow || x == left || x == right)
                cells.emplace_back(x, y);
    }
    return cells;
}

QPoint snappedLineEnd(QPoint from, QPoint to)
{
    const int dx = to.x() - from.x();
    const int dy = to.y() - from.y();
    const int ax = std::abs(dx);
    const int ay = std::abs(dy);
    // A drag of 10 across and 4 down is horizontal, as 4 is below 4.14; with 5 down it is
    // diagonal. Equal points also end here and give `from`.
    if (ay <= ax * kFlat)
        return {to.x(), from.y()};
    if (ax <= ay * kFlat)
        return {from.x(), to.y()};
    // The diagonal cell nearest to the pointer.
    const int length = (ax + ay + 1) / 2;
    // For 10 across and 5 down the length is (10 + 5 + 1) / 2 = 8: the mean of 7.5, rounded up, on
    // both axes.
    return from + QPoint(sign(dx) * length, sign(dy) * length);
}

std::vector<QPoint> line(QPoint from, QPoint to)
{
    const QPoint end = snappedLineEnd(from, to);
    const QPoint step(sign(end.x() - from.x()), sign(end.y() - from.y()));
    // On a diagonal both distances are equal and on a straight line one is 0, so the larger is the
    // number of steps. At length 0 the line is the one cell `from`.
    const int length = std::max(std::abs(end.x() - from.x()), std::abs(end.y() - from.y()));
    std::vector<QPoint> cells;
    cells.reserve(size_t(length) + 1);
    for (int i = 0; i <= length; ++i)
        cells.push_back(from + step * i);
    return cells;
}

std::vector<QPoint> floodFill(const toolkit::Lines &level, QPoint start)
{
    const int columns = level.width();
    auto byteAt = [&](QPoint p) -> std::optional<char> {
        // Lines may be longer than the first, but `seen` has only `columns` entries a row.
        if (p.x() >= columns)
            return std::nullopt;
        return level.cell(p.y(), p.x());
    };
    const std::optional<char> target = byteAt(start);
    if (!target)
        return {};

    std::vector<std::vector<bool>> seen(size_t(level.count()), std::vector<bool>(size_t(columns), false));
    std::vector<QPoint> cells;
    std::deque<QPoint> queue{start};
    // Cells are marked when queued, not when taken out, so one reached from two neighbours is
    // queued only once.
    seen[size_t(start.y())][size_t(start.x())] = true;
    while (!queue.empty()) {
        const QPoint here = queue.front();
        queue.pop_front();
        cells.push_back(here);
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint next = here + step;
            // A cell without a byte gives nullopt, which never equals `target`, so the test stops
            // before `seen` is indexed with it.
            if (byteAt(next) != target || seen[size_t(next.y())][size_t(next.x())])
                continue;
            seen[size_t(next.y())][size_t(next.x())] = true;
            queue.push_back(next);
        }
    }
    return cells;
}

} // namespace shapes
