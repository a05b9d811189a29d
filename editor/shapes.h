#pragma once

#include "lines.h"

#include <QPoint>

#include <vector>

// The cells a drawing tool covers, as plain geometry over the level's grid.
// A cell is a QPoint of column (x) and line (y), both counted from 0. The
// shapes know nothing of the level's size: cells outside it are left for the
// painting to skip, as a click there is skipped.
namespace shapes {

// The frame of the rectangle with corners `a` and `b` (in any order), each
// cell once, row by row; with `filled` every cell inside it as well.
std::vector<QPoint> rectangle(QPoint a, QPoint b, bool filled);

// Where a line dragged from `from` to `to` ends: `to` moved onto the nearest
// of the eight directions (horizontal, vertical, diagonal), so that a drag a
// little off the straight still draws the line the designer aimed at.
QPoint snappedLineEnd(QPoint from, QPoint to);

// The cells of the straight line from `from` to the snapped end of `to`,
// from `from` on.
std::vector<QPoint> line(QPoint from, QPoint to);

// The cells reachable from `start` through their four neighbours that hold
// the same byte as `start`, in the order they are found. Only cells of the
// level count: within the first line's length and not past the end of their
// own line. Empty when `start` is no such cell.
std::vector<QPoint> floodFill(const toolkit::Lines &level, QPoint start);

} // namespace shapes
