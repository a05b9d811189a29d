#pragma once

#include "lines.h"

#include <QImage>
#include <QList>

// A small picture of a level: each cell drawn with its tile at `cellPixels`
// square, a dot for each cheese and each figure's start. For lists where a
// level is chosen at a glance; a level beyond the size bound gets none.
QImage levelPreview(const toolkit::Lines &level, const QList<QImage> &tiles, int cellPixels = 4);
