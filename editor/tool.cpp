/*
 * Holds the steps the tools share: testing a pixel against the playfield, turning it into a cell
 * of the level, and laying cells as one change.
 */
#include "tool.h"

#include "leveldocument.h"

#include <algorithm>

bool Tool::onField(QPoint pixel) const
{
    const QSize field = m_host.fieldSize();
    return pixel.x() >= 0 && pixel.x() <= field.width() && pixel.y() >= 0 && pixel.y() <= field.height();
}

QPoint Tool::fieldCellAt(QPoint pixel) const
{
    const toolkit::Lines &level = m_host.document().text();
    const QPoint cell = LevelCanvas::cellAt(pixel);
    // `std::clamp` needs an upper bound not below 0, hence the `max` for an empty level. With 20
    // columns, a pointer in column 25 yields 19.
    const int lastColumn = std::max(0, level.width() - 1);
    const int lastLine = std::max(0, level.count() - 1);
    return {std::clamp(cell.x(), 0, lastColumn), std::clamp(cell.y(), 0, lastLine)};
}

void Tool::layCells(const std::vector<QPoint> &cells)
{
    LevelDocument &document = m_host.document();
    const char written = m_host.chosenByte();
    const QSize level = document.canvas().bounds().size();
    CanvasChange change = document.canvas().paintTiles(mirror::cells(cells, m_host.mirror(), level), written);
    m_host.showCells(change, written);
    // Recorded last, because the change is moved away here and `showCells` still needs it.
    document.recordChange(std::move(change));
}
