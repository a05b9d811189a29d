#pragma once

#include "levelcanvas.h"

#include <QCoreApplication>
#include <QPoint>
#include <QSize>

#include <vector>

// Mirrored painting: what a tool lays is laid again mirrored about the
// level's middle column, its middle line, or both. On an odd number of
// columns the middle column is its own mirror image; on an even one the
// axis runs between the two middle columns.
enum class Mirror { Off, LeftRight, TopBottom, Both };

struct MirrorInfo {
    Mirror mirror;
    const char *objectName;
    const char *name; // UTF-8, German, for QCoreApplication::translate("Mirror", ...)
};

inline constexpr MirrorInfo kMirrors[] = {
    {Mirror::Off, "mirrorOff", QT_TRANSLATE_NOOP("Mirror", "Aus")},
    {Mirror::LeftRight, "mirrorLeftRight", QT_TRANSLATE_NOOP("Mirror", "Links–rechts")},
    {Mirror::TopBottom, "mirrorTopBottom", QT_TRANSLATE_NOOP("Mirror", "Oben–unten")},
    {Mirror::Both, "mirrorBoth", QT_TRANSLATE_NOOP("Mirror", "Beides")},
};

namespace mirror {

bool leftRight(Mirror m);
bool topBottom(Mirror m);

// `cells` followed by their mirror images in a level of `levelCells`
// columns and lines; a cell that is its own image comes once.
std::vector<QPoint> cells(const std::vector<QPoint> &cells, Mirror m, QSize levelCells);

// `part` followed by its mirror images. A figure stands at one place, so
// the images hold no figure letter: a hole stands there.
std::vector<PartAt> parts(const PartAt &part, Mirror m, QSize levelCells);

} // namespace mirror
