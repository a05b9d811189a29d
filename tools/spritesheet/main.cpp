/*
 * Draws the pictures from imagesets on one labelled sheet and saves it under the name given on the
 * command line. drawScene and drawSection take the y to start at and return the y for whatever
 * comes next; drawEntry does the same with x along a row. main runs this chain twice, first to
 * learn the height and then on the real sheet, so both passes must make the same calls in the same
 * order.
 */
#include "imagesets.h"

#include <QGuiApplication>
#include <QPainter>
#include <QTextStream>

namespace {

constexpr int kZoom = 4;
constexpr int kMargin = 16;
constexpr int kLabelWidth = 28;
constexpr int kGap = 14;
constexpr int kSheetWidth = 1240;
const QColor kFloor(0, 255, 0);
const QColor kButtonFace(212, 208, 200);
const QColor kWindow(255, 255, 255);

// A checkerboard behind the enlarged image shows which pixels are transparent.
void drawChecker(QPainter &painter, const QRect &area)
{
    constexpr int square = 8;
    painter.save();
    // Squares at the right and bottom edges may reach past the area; the clip cuts them off.
    painter.setClipRect(area);
    for (int y = area.top(); y <= area.bottom(); y += square) {
        for (int x = area.left(); x <= area.right(); x += square) {
            // Counted from the area's own corner, so the pattern starts alike in each entry:
            // offset (8, 0) gives 1, dark; (8, 8) gives 2, light.
            const bool dark = ((x - area.left()) / square + (y - area.top()) / square) % 2;
            painter.fillRect(x, y, square, square, dark ? QColor(120, 90, 150) : QColor(150, 120, 180));
        }
    }
    painter.restore();
}

// One entry: its index, the image 4x on the checkerboard, and the image at
// its real size and at twice its size on the ground it is shown on.
int drawEntry(QPainter &painter, int x, int y, int index, const QImage &image, const QColor &ground)
{
    painter.setPen(Qt::black);
    painter.drawText(QRect(x, y, kLabelWidth - 4, 20), Qt::AlignRight | Qt::AlignVCenter, QString::number(index));
    x += kLabelWidth;
    const QRect big(x, y, image.width() * kZoom, image.height() * kZoom);
    drawChecker(painter, big);
    painter.drawImage(big, image);
    // right() is the last column inside the rectangle, so adding 5 leaves four columns free.
    x = big.right() + 5;
    painter.fillRect(x, y, image.width() + 4, image.height() + 4, ground);
    painter.drawImage(x + 2, y + 2, image);
    // Starts four rows below the real-size box, which is the image's height plus 4. Both boxes
    // show two pixels of ground around the image.
    const QRect twice(x, y + image.height() + 8, image.width() * 2 + 4, image.height() * 2 + 4);
    painter.fillRect(twice, ground);
    painter.drawImage(QRect(twice.topLeft() + QPoint(2, 2), image.size() * 2), image);
    return std::max(big.right(), twice.right()) + kGap;
}

// A titled group of entries. `firstIndex` is the number printed beside the first image, and
// `ground` lies behind the two smaller copies, not behind the enlarged one.
struct Section {
    QString title;
    QList<QImage> images;
    int firstIndex = 0;
    QColor ground = kFloor;
};

int drawSection(QPainter &painter, int y, const Section &section)
{
    QFont bold = painter.font();
    bold.setBold(true);
    painter.save();
    painter.setFont(bold);
    painter.setPen(Qt::black);
    // The y given to drawText is the baseline: the title stands on y + 14, and the images start at
    // y + 22.
    painter.drawText(kMargin, y + 14, section.title);
    painter.restore();
    y += 22;
    int x = kMargin;
    int rowHeight = 0;
    for (int i = 0; i < section.images.size(); ++i) {
        const QImage &image = section.images[i];
        // Worked out before drawing, so that an entry too wide for the rest of the row moves to
        // the next. A 20-pixel image needs 28 + 80 + 5 + 40 + 4 + 14 = 171, and seven of them fit
        // in a row.
        const int width = kLabelWidth + image.width() * kZoom + 5 + image.width() * 2 + 4 + kGap;
        if (x + width > kSheetWidth - kMargin) {
            x = kMargin;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        x = drawEntry(painter, x, y, section.firstIndex + i, image, section.ground);
        // For a 20-pixel image the enlarged copy takes 80 rows and the two smaller ones, stacked,
        // take 72.
        rowHeight = std::max(rowHeight, image.height() * kZoom);
    }
    return y + rowHeight + 2 * kGap;
}

// A small maze with one of every figure, at its real size and doubled: the
// art has to read at a glance down there, not only when enlarged.
QImage scene()
{
    // Digits are indexes into the tile set; an underscore is tile 0 with sprite 13 on top.
    const char *const level[] = {
        "6222222222222223",
        "2_0_00070_00_002",
        "2011100700122202",
        "20_0_00777777702",
        "2022200700_0_002",
        "5222222222222224",
    };
    struct Placed {
        int column, line, sprite;
    };
    // Column, line and sprite index, counted from 0. They are drawn after the whole maze, so no
    // tile covers a figure.
    const Placed figures[] = {{1, 1, 0},   {3, 3, 9},   {5, 1, 12},  {9, 4, 20}, {12, 1, 21},
                              {14, 4, 16}, {10, 1, 15}, {11, 3, 18}, {13, 4, 19}, {2, 4, 7}};
    const QList<QImage> tiles = imagesets::tileSet();
    const QList<QImage> sprites = imagesets::gameSpriteSet();
    QImage image(16 * 20, 6 * 20, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    for (int line = 0; line < 6; ++line) {
        for (int column = 0; column < 16; ++column) {
            const char cell = level[line][column];
            const QPoint at(column * 20, line * 20);
            // The underscore lies outside '0' to '7' and so falls back to tile 0. value() gives a
            // null image for an index the list does not have, and drawing that paints nothing.
            painter.drawImage(at, tiles.value(cell >= '0' && cell <= '7' ? cell - '0' : 0));
            if (cell == '_')
                painter.drawImage(at, sprites.value(13));
        }
    }
    for (const Placed &figure : figures)
        painter.drawImage(figure.column * 20, figure.line * 20, sprites.value(figure.sprite));
    return image;
}

int drawScene(QPainter &painter, int y)
{
    const QImage image = scene();
    painter.drawImage(kMargin, y, image);
    painter.drawImage(QRect(kMargin + image.width() + kGap, y, image.width() * 2, image.height() * 2), image);
    return y + image.height() * 2 + 2 * kGap;
}

QList<QImage> palettePictures()
{
    QList<QImage> pictures;
    for (int tile = 0; tile < 8; ++tile)
        pictures.append(imagesets::tilePalettePicture(tile));
    return pictures;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    // Checked after the application object is made, because Qt takes its own switches, such as
    // -platform, out of argc and argv.
    if (argc != 2) {
        QTextStream(stderr) << "usage: spritesheet OUTPUT.png\n";
        return 2;
    }
    const QList<Section> sections = {
        {QStringLiteral("Tiles"), imagesets::tileSet()},
        {QStringLiteral("Game sprites"), imagesets::gameSpriteSet()},
        {QStringLiteral("Editor sprites"), imagesets::editorSpriteSet()},
        {QStringLiteral("Player icons"), {imagesets::playerIcon(1), imagesets::playerIcon(2)}, 1, kWindow},
        {QStringLiteral("Swap glyph: enabled, disabled"), {imagesets::swapGlyph(true), imagesets::swapGlyph(false)}, 0, kButtonFace},
        {QStringLiteral("Tile palette pictures"), palettePictures()},
    };

    // Measure on a scratch image first, then draw for real at that height.
    QImage scratch(kSheetWidth, 8000, QImage::Format_ARGB32_Premultiplied);
    // The scratch image's pixels are thrown away; just the returned height counts. It would come
    // out right even past 8000 rows, since the drawing functions add up y without looking at the
    // image's size.
    int height = kMargin;
    {
        QPainter painter(&scratch);
        height = drawScene(painter, height);
        for (const Section &section : sections)
            height = drawSection(painter, height, section);
    }
    QImage sheet(kSheetWidth, height, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(235, 235, 235));
    QPainter painter(&sheet);
    int y = drawScene(painter, kMargin);
    for (const Section &section : sections)
        y = drawSection(painter, y, section);
    // Ends the painting before the sheet is saved.
    painter.end();

    if (!sheet.save(QString::fromLocal8Bit(argv[1]))) {
        QTextStream(stderr) << "cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
