/*
 * Draws a level in small: the tiles are scaled once to the cell size, then each cell gets its tile
 * and, for certain characters, a coloured mark on top.
 */
#include "levelpreview.h"

#include "levelbounds.h"

#include <QPainter>

namespace {

QColor markOf(char c)
{
    switch (c) {
    case '_': return QColor(255, 220, 0);   // cheese
    case 'S': return Qt::black;             // the black mouse
    case 'T': return QColor(130, 130, 130); // the grey mouse
    case 'U':
    case 'V':
    case 'C':
    case 'D': return QColor(200, 0, 0);     // chasers
    case 'W':
    case 'Z': return QColor(0, 0, 200);     // levers
    default: return {};
    }
}

} // namespace

QImage levelPreview(const toolkit::Lines &level, const QList<QImage> &tiles, int cellPixels)
{
    const std::optional<QSize> size = toolkit::playfieldSize(level.width(), level.count(), cellPixels);
    // A size that is refused or empty gives a null image, which callers must expect.
    if (!size || size->isEmpty())
        return {};
    QList<QImage> small;
    for (const QImage &tile : tiles)
        small << tile.scaled(cellPixels, cellPixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage picture(*size, QImage::Format_RGB32);
    // White remains where a line is shorter than the level's width or the tile list is too short.
    picture.fill(Qt::white);
    QPainter painter(&picture);
    for (int line = 0; line < level.count(); ++line) {
        const QByteArray &text = level.all()[size_t(line)];
        for (int column = 0; column < text.size() && column < level.width(); ++column) {
            const char c = text.at(column);
            // Anything but a digit stands on tile 0: '7' gives 7, 'S' gives 0.
            const int tile = c >= '0' && c <= '9' ? c - '0' : 0;
            const QPoint at(column * cellPixels, line * cellPixels);
            if (tile < small.size())
                painter.drawImage(at, small.at(tile));
            // The mark leaves a one-pixel rim of the tile: with 4 pixels a cell it is 2 by 2.
            if (const QColor mark = markOf(c); mark.isValid())
                painter.fillRect(QRect(at, QSize(cellPixels, cellPixels)).adjusted(1, 1, -1, -1), mark);
        }
    }
    return picture;
}
