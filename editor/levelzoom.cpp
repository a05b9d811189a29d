/*
 * Converts between positions on the zoomed view and pixels of the level, by arithmetic that keeps
 * no state. View to level divides by the zoom, level to view multiplies by it. Areas are rounded
 * outwards both ways, so a pixel touched only in part is still covered.
 */
#include "levelzoom.h"

#include <QSize>

#include <algorithm>
#include <cmath>

namespace levelzoom {

namespace {

// The comparison is strict, so the lower step wins a tie: 1.75 gives 1.5, not 2.
int nearestStep(qreal zoom)
{
    int nearest = 0;
    for (int i = 1; i < int(kSteps.size()); ++i)
        if (std::abs(kSteps[size_t(i)] - zoom) < std::abs(kSteps[size_t(nearest)] - zoom))
            nearest = i;
    return nearest;
}

int floorTo(int value, int grid)
{
    return int(std::floor(qreal(value) / grid)) * grid;
}

int ceilTo(int value, int grid)
{
    return int(std::ceil(qreal(value) / grid)) * grid;
}

} // namespace

qreal stepped(qreal zoom, int steps)
{
    const int index = std::clamp(nearestStep(zoom) + steps, 0, int(kSteps.size()) - 1);
    return kSteps[size_t(index)];
}

QPoint levelPixel(QPointF viewPosition, qreal zoom)
{
    // Floor, not a cast, which would round towards 0: -0.5 must give pixel -1, not 0.
    return {int(std::floor(viewPosition.x() / zoom)), int(std::floor(viewPosition.y() / zoom))};
}

QRect levelArea(QRect viewArea, qreal zoom, QSize levelSize)
{
    if (viewArea.isEmpty())
        return {};
    // At zoom 2 a view area from 100 to 199 starts at level pixel 50, on the grid 48, with the
    // margin 32.
    const int left = floorTo(int(std::floor(viewArea.left() / zoom)), kPatchGrid) - kPatchGrid;
    const int top = floorTo(int(std::floor(viewArea.top() / zoom)), kPatchGrid) - kPatchGrid;
    // right() is the last pixel inside, hence the 1 added for the edge: 200 / 2 is 100, on the
    // grid 112, with the margin 128, so the last column is 127.
    const int right = ceilTo(int(std::ceil((viewArea.right() + 1) / zoom)), kPatchGrid) + kPatchGrid;
    const int bottom = ceilTo(int(std::ceil((viewArea.bottom() + 1) / zoom)), kPatchGrid) + kPatchGrid;
    // Clipped to the level: its corner (0, 0) lies on the grid already.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)) & QRect(QPoint(0, 0), levelSize);
}

QRect viewArea(QRect area, qreal zoom)
{
    const QPoint topLeft(int(std::floor(area.left() * zoom)), int(std::floor(area.top() * zoom)));
    const QPoint bottomRight(int(std::ceil((area.right() + 1) * zoom)), int(std::ceil((area.bottom() + 1) * zoom)));
    return QRect(topLeft, bottomRight - QPoint(1, 1));
}

QPoint scrollFor(QPointF levelPoint, QPointF anchor, qreal zoom)
{
    const QPointF scroll = levelPoint * zoom - anchor;
    return {int(std::lround(scroll.x())), int(std::lround(scroll.y()))};
}

} // namespace levelzoom
