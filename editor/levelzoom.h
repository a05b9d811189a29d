#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>

#include <array>
#include <vector>

// How the editor enlarges the level: the steps of its zoom and the way
// between a position on the zoomed view and a pixel of the level.
namespace levelzoom {

// Quarter steps near 1, where the cells are still told apart at a glance;
// larger ones beyond.
constexpr std::array<qreal, 9> kSteps{0.5, 0.75, 1, 1.25, 1.5, 2, 2.5, 3, 4};
constexpr qreal kMin = kSteps.front();
constexpr qreal kMax = kSteps.back();

// Below kMin, where only a level too large for its room goes, the steps
// halve and go on by three quarters of a half: 3/8, 1/4, 3/16, 1/8 ... down
// to the smallest here. Each is a fraction of a power of two, so that the
// cut pictures still meet on whole device pixels (see patchGrid).
constexpr qreal kLowest = 1.0 / 64;
// The steps from `lowest` (at most kMin) to kMax.
std::vector<qreal> steps(qreal lowest = kMin);

// The step `steps` places above (below, when negative) the one nearest to
// `zoom`, held within `lowest` … kMax.
qreal stepped(qreal zoom, int steps, qreal lowest = kMin);

// The largest step at which a level of `level` pixels fits `room` whole;
// kLowest when none does.
qreal fitting(QSize level, QSize room);

// The level pixel under a position on a view zoomed by `zoom`: the position
// as the pointer stands, with its fraction (see exactPosition).
QPoint levelPixel(QPointF viewPosition, qreal zoom);

// Zoomed pictures are cut at multiples of this many level pixels: every
// zoom from kMin up and every screen factor comes in quarter steps, so such
// a corner lies on a whole device pixel at any of them.
constexpr int kPatchGrid = 16;
// The grid for `zoom`: kPatchGrid, or for a zoom of k / 2^j below a quarter
// step 2^(j + 2) level pixels, which are k whole device pixels per quarter
// of the screen's factor.
int patchGrid(qreal zoom);

// The part of a level of `levelSize` pixels that paints `viewArea` of the
// view zoomed by `zoom`, widened to patchGrid(zoom) and by a margin of one grid.
QRect levelArea(QRect viewArea, qreal zoom, QSize levelSize);

// The view's area that shows `area` of the level.
QRect viewArea(QRect area, qreal zoom);

// Where the view must be scrolled to, so that `levelPoint` shows at
// `anchor` of the viewport at `zoom`.
QPoint scrollFor(QPointF levelPoint, QPointF anchor, qreal zoom);

} // namespace levelzoom
