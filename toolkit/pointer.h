#pragma once

#include <QMouseEvent>
#include <QPoint>
#include <QPointF>

#include <cmath>

namespace toolkit {

// The widget pixel under the mouse. On a screen scaled by a whole factor the
// pointer stands between widget pixels (x.5 at factor 2), and Qt hands the
// widget a position() rounded to the nearer pixel: on a cell's last screen
// pixel, one in the next cell. The window-relative scenePosition() keeps the
// fraction that rounding took away.
inline QPoint pixelUnder(const QSinglePointEvent &event)
{
    const QPointF scene = event.scenePosition();
    const QPointF exact = event.position() + (scene - QPointF(scene.toPoint()));
    return {int(std::floor(exact.x())), int(std::floor(exact.y()))};
}

} // namespace toolkit
