/*
 * Finds zoom steps and converts positions and areas between the level and its zoomed view. The
 * step functions share one rising list, in which a zoom is matched to its nearest entry or picked
 * by size. The area functions round outwards, and levelArea also widens to the grid from patchGrid
 * before it clips to the level.
 */
#include "levelzoom.h"

#include <QSize>

#include <algorithm>
#include <cmath>

namespace levelzoom {

namespace {

int nearestStep(const std::vector<qreal> &all, qreal zoom)
{
    int nearest = 0;
    for (int i = 1; i < int(all.size()); ++i)
        if (std::abs(all[size_t(i)] - zoom) < std::abs(all[size_t(nearest)] - zoom))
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

std::vector<qreal> steps(qreal lowest)
{
    std::vector<qreal> below;
    // The smaller steps are gathered falling, 3/8, 1/4, 3/16, 1/8, and reversed below; the 1e-9
    // keeps a `lowest` that is itself a step from being lost to rounding.
    for (qreal half = kMin; half / 2 >= lowest - 1e-9; half /= 2) {
        if (half * 3 / 4 >= lowest - 1e-9)
            below.push_back(half * 3 / 4);
        below.push_back(half / 2);
    }
    std::vector<qreal> all(below.rbegin(), below.rend());
    all.insert(all.end(), kSteps.begin(), kSteps.end());
    return all;
}

qreal stepped(qreal zoom, int steps, qreal lowest)
{
    const std::vector<qreal> all = levelzoom::steps(lowest);
    // 0.6 lies nearest to 0.5, so one step up gives 0.75; past either end the end step stays.
    const int index = std::clamp(nearestStep(all, zoom) + steps, 0, int(all.size()) - 1);
    return all[size_t(index)];
}

qreal fitting(QSize level, QSize room)
{
    const std::vector<qreal> all = steps(kLowest);
    for (auto zoom = all.rbegin(); zoom != all.rend(); ++zoom)
        if (std::ceil(level.width() * *zoom) <= room.width() && std::ceil(level.height() * *zoom) <= room.height())
            return *zoom;
    return kLowest;
}

int patchGrid(qreal zoom)
{
    int grid = 4;
    // 0.375 doubles three times to reach 3, so the grid grows from 4 to 32, and 32 * 0.375 is 12
    // whole pixels. The bound ends the search for other fractions.
    for (qreal scaled = zoom; scaled != std::floor(scaled) && grid < (1 << 16); scaled *= 2)
        grid *= 2;
    return std::max(kPatchGrid, grid);
}

QPoint levelPixel(QPointF viewPosition, qreal zoom)
{
    return {int(std::floor(viewPosition.x() / zoom)), int(std::floor(viewPosition.y() / zoom))};
}

QRect levelArea(QRect viewArea, qreal zoom, QSize levelSize)
{
    if (viewArea.isEmpty())
        return {};
    const int grid = patchGrid(zoom);
    // At zoom 2, view columns 100 to 199 begin at level column 50, which floors to 48 and with the
    // margin gives 32; the right side ends at 127.
    const int left = floorTo(int(std::floor(viewArea.left() / zoom)), grid) - grid;
    const int top = floorTo(int(std::floor(viewArea.top() / zoom)), grid) - grid;
    const int right = ceilTo(int(std::ceil((viewArea.right() + 1) / zoom)), grid) + grid;
    const int bottom = ceilTo(int(std::ceil((viewArea.bottom() + 1) / zoom)), grid) + grid;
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
