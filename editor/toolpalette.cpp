/*
 * Builds the palette's entries from two tables and keeps tiles and figures in separate lists. A
 * tile's picture and byte follow from its digit in the table, a figure's from its member in the
 * cast. A click on an entry is passed on as tileChosen or figureChosen with the entry itself;
 * entryWriting goes the other way, from a byte to its entry.
 */
#include "toolpalette.h"

#include "cellnames.h"
#include "cast.h"
#include "imagelist.h"
#include "imagesets.h"
#include "levelcanvas.h"
#include "levelgeometry.h"
#include "toolimage.h"

#include <QPainter>

namespace {

constexpr int kSize = LevelCanvas::kCellSize;
constexpr QColor kFloorGreen(0, 255, 0);

struct TileEntry {
    const char *name;
    int left;
    int tag; // the digit the tool writes and the tile it shows
};

// From left to right the digits run 2 to 6, then 1, 0 and 7. Each tag is a single digit, so
// tileByte yields the whole number.
constexpr TileEntry kTiles[] = {
    {"Image1", 24, 2},  {"Image2", 48, 3},  {"Image3", 72, 4},  {"Image4", 96, 5},
    {"Image5", 120, 6}, {"Image6", 152, 1}, {"Image7", 184, 0}, {"Image8", 207, 7},
};
constexpr int kTileTop = 523;

struct FigureEntry {
    const char *name;
    int left;
    int top;
    int figure; // its number in the cast; 0 for the point
};

constexpr FigureEntry kFigures[] = {
    {"imagex", 256, 522, 0},   {"Image17", 296, 522, 1},  {"Image18", 320, 522, 2},
    {"Image16", 344, 522, 3},  {"Image21", 368, 522, 4},  {"Image11", 392, 521, 5},
    {"Image12", 416, 522, 6},  {"Image15", 440, 522, 7},  {"Image13", 464, 522, 8},
    {"Image14", 488, 522, 9},  {"Image20", 512, 522, 10}, {"Image19", 536, 522, 11},
    {"Image22", 560, 522, 12},
};

QImage spriteOnFloor(const toolkit::ImageList &sprites, int index)
{
    QImage picture(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    // A new QImage starts with undefined pixels, so the floor is filled in before the sprite is
    // drawn over it.
    picture.fill(kFloorGreen);
    QPainter painter(&picture);
    sprites.draw(painter, 0, 0, index);
    return picture;
}

} // namespace

ToolPalette::ToolPalette(const toolkit::ImageList &sprites, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("palette"));
    // From the first tile to the last figure's right edge, and down to the
    // tiles' bottom edge.
    setGeometry(QRect(kOrigin, QSize(556, 22)));
    addTiles();
    addFigures(sprites);
}

ToolImage *ToolPalette::addEntry(const char *name, QPoint at, int tag)
{
    auto *image = new ToolImage(this);
    image->setObjectName(QString::fromLatin1(name));
    // The tables hold window coordinates, while a child is placed relative to the palette: Image1
    // at 24, 523 lands at 0, 2.
    image->setGeometry(QRect(at - kOrigin, QSize(kSize, kSize)));
    image->Tag = tag;
    return image;
}

void ToolPalette::addTiles()
{
    for (const TileEntry &t : kTiles) {
        ToolImage *image = addEntry(t.name, {t.left, kTileTop}, t.tag);
        image->setStretch(true);
        image->setPicture(imagesets::tilePalettePicture(t.tag));
        image->setToolTip(cellnames::tooltip(image->tileByte()));
        // The pointer is captured by value, as the loop's variable is gone by the time of a click.
        connect(image, &ToolImage::clicked, this, [this, image] { emit tileChosen(image); });
        m_tiles.append(image);
    }
}

void ToolPalette::addFigures(const toolkit::ImageList &sprites)
{
    for (const FigureEntry &f : kFigures) {
        // The point has no place to remember; its hint "__" writes the point.
        const cast::Figure *member = cast::figure(f.figure);
        ToolImage *image = addEntry(f.name, {f.left, f.top}, member ? member->paletteSlot : 0);
        image->setPicture(spriteOnFloor(sprites, member ? member->paletteSprite : level::kPointPaletteSprite));
        image->Hint = member ? QByteArray(1, member->letter) : QByteArray(2, level::kPoint);
        // Hint must be set before this, since figureByte reads it.
        image->setToolTip(cellnames::tooltip(image->figureByte()));
        connect(image, &ToolImage::clicked, this, [this, image] { emit figureChosen(image); });
        m_figures.append(image);
    }
}

ToolImage *ToolPalette::entry(const QString &name) const
{
    return findChild<ToolImage *>(name, Qt::FindDirectChildrenOnly);
}

ToolImage *ToolPalette::entryWriting(char byte) const
{
    // The byte '1' finds Image6 by its tag 1, and no figure is looked at.
    for (ToolImage *tile : m_tiles)
        if (tile->tileByte() == byte)
            return tile;
    for (ToolImage *figure : m_figures)
        if (figure->figureByte() == byte)
            return figure;
    return nullptr;
}
