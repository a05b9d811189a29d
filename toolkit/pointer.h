#pragma once

#include <QPoint>
#include <QPointF>

#include <cmath>

namespace toolkit {

// The widget pixel under the mouse. On a screen scaled by a whole factor a
// mouse position falls between widget pixels (x.5 at factor 2); rounding it
// would reach into the next pixel, and on a cell's last screen pixel into the
// next cell.
inline QPoint pixelUnder(const QPointF &position)
{
    return {int(std::floor(position.x())), int(std::floor(position.y()))};
}

} // namespace toolkit
