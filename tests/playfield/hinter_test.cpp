/*
 * Tests how Thinter turns level text into a maze picture, one tile of 20 by 20 pixels per
 * character. The fixture links a memo, a tile list, a display and an event hub to one Thinter;
 * build() puts text into the memo, runs ANzeigen and returns what the display then holds. Failures
 * arrive through the hub as "message|component" strings in reports. Tiles of one plain colour let
 * a single pixel identify a cell, while patterned tiles check drawPart pixel by pixel against the
 * whole picture.
 */
#include "Ereignis.h"
#include "builtinlevel.h"
#include "hinter.h"
#include "levelbounds.h"

#include <gtest/gtest.h>

namespace {

// Tiles 0 … 7 as plain colours that tell them apart; index 8 and up: none.
const QColor kTileColours[] = {Qt::green,  Qt::darkRed, Qt::cyan,     Qt::blue,
                               Qt::magenta, Qt::yellow, Qt::darkCyan, Qt::darkYellow};
const QColor kBlank = Qt::white;

class HinterTest : public ::testing::Test
{
protected:
    HinterTest()
    {
        QList<QImage> tiles;
        for (const QColor &colour : kTileColours) {
            QImage tile(20, 20, QImage::Format_ARGB32);
            tile.fill(colour);
            tiles << tile;
        }
        tileSet.setImages(tiles);
        hinter1.setObjectName(QStringLiteral("hinter1"));
        // Must match the 20 pixel tiles above and the factor in cell().
        hinter1.setGrose(20);
        hinter1.DatenMemo = &memo;
        hinter1.ImageList = &tileSet;
        hinter1.anzeigeImage = &display;
        hinter1.Ereigniskomponente = &hub;
        hub.OnFehler = [this](const QString &message, const QString &name) { reports << message + "|" + name; };
    }

    // The display and reports keep their contents between calls, so a test that builds repeatedly
    // clears reports itself.
    QImage build(std::vector<QByteArray> lines)
    {
        memo.setLines(toolkit::Lines(std::move(lines)));
        hinter1.ANzeigen();
        return display.picture();
    }

    QColor cell(const QImage &picture, int column, int line) const
    {
        return picture.pixelColor(column * 20 + 10, line * 20 + 10);
    }

    toolkit::Memo memo;
    toolkit::ImageList tileSet;
    toolkit::ImageControl display;
    TEreignis hub;
    // Declared after the components it links to, so it is destroyed before them.
    Thinter hinter1;
    QStringList reports;
};

TEST_F(HinterTest, BuiltinLevelGivesTheWholeMazeTileByTile)
{
    memo.setLines(builtinLevel());
    hinter1.ANzeigen();
    const QImage picture = display.picture();
    // 35 columns by 26 lines at 20 pixels each.
    ASSERT_EQ(picture.size(), QSize(700, 520));
    EXPECT_TRUE(reports.isEmpty());

    struct Cell {
        int column, line, tile;
    } cells[] = {
        {0, 0, 1}, {34, 25, 1}, {3, 3, 0},   // border and floor
        {1, 1, 0}, {1, 2, 0}, {18, 1, 0},    // a point, "S", "W"
        {17, 11, 6}, {18, 11, 2}, {19, 11, 3}, {17, 13, 5}, {19, 13, 4}, // the middle block
    };
    for (const Cell &c : cells)
        EXPECT_EQ(cell(picture, c.column, c.line), kTileColours[c.tile]) << c.column << "," << c.line;
}

TEST_F(HinterTest, LettersAndDigitsChooseTheirTiles)
{
    // The lower-case s has to follow this setting too. The other letters, a and Z, fall back to
    // floor tile 0, as the underscore does, and digits 8 and 9 have no tile and stay blank.
    hinter1.buchstaben.setTile('S', 1);
    const QImage picture = build({"sS7_89aZ"});
    ASSERT_EQ(picture.size(), QSize(160, 20));
    const QColor expected[] = {kTileColours[1], kTileColours[1], kTileColours[7], kTileColours[0],
                               kBlank,          kBlank,          kTileColours[0], kTileColours[0]};
    for (int column = 0; column < 8; ++column)
        EXPECT_EQ(cell(picture, column, 0), expected[column]) << column;
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(HinterTest, CellsOutsideTheAlphabetLeaveABlankPictureOfTheNewSize)
{
    const std::vector<QByteArray> broken[] = {
        {"111", "1 1", "111"},    // a space
        {"111", "11", "111"},     // a short line
        {"111", "\xe4\x31\x31"},  // an 8-bit byte
        {"111", "111", ""},       // a final empty line
    };
    for (const auto &lines : broken) {
        reports.clear();
        const QImage picture = build(lines);
        // The size comes from the first line's width and the number of lines, with a final empty
        // line counted: {"111", "111", ""} gives 60 by 60.
        EXPECT_EQ(picture.size(), QSize(60, int(lines.size()) * 20));
        // This cell is a '1' in every case, so white here shows that no partly drawn maze is left.
        EXPECT_EQ(cell(picture, 0, 0), kBlank);
        EXPECT_EQ(reports, QStringList{"Fehler beim Hintergrund erstellen|hinter1"});
    }
}

TEST_F(HinterTest, LongerLinesAreCutToTheFirstLine)
{
    const QImage picture = build({"11", "1111"});
    EXPECT_EQ(picture.size(), QSize(40, 40));
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(HinterTest, EmptyFirstLineGivesAPictureOfWidthZero)
{
    // Gives the display a picture 60 pixels wide first, so that width 0 must come from the second
    // build.
    build({"111"});
    const QImage picture = build({"", "111"});
    EXPECT_EQ(picture.width(), 0);
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(HinterTest, LevelsBeyondTheSizeBoundFailInsteadOfAllocating)
{
    using toolkit::kMaxLevelColumns;
    using toolkit::kMaxLevelLines;
    // One column too many, one line too many, and a width far beyond the bound. Unlike a bad
    // character, these leave a null picture instead of a blank one of the new size.
    const std::vector<QByteArray> beyond[] = {
        {QByteArray(kMaxLevelColumns + 1, '0')},
        std::vector<QByteArray>(kMaxLevelLines + 1, "0"),
        {QByteArray(100000, '0')},
    };
    for (const auto &lines : beyond) {
        reports.clear();
        EXPECT_TRUE(build(lines).isNull());
        EXPECT_EQ(reports, QStringList{"Fehler beim Hintergrund erstellen|hinter1"});
    }
    reports.clear();
    // The bounds are inclusive: a level of exactly the largest size is still drawn.
    const QImage atTheBound = build(std::vector<QByteArray>(kMaxLevelLines, QByteArray(kMaxLevelColumns, '1')));
    EXPECT_EQ(atTheBound.size(), QSize(kMaxLevelColumns * 20, kMaxLevelLines * 20));
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(HinterTest, MissingLinksAreReportedAndChangeNothing)
{
    build({"1"});
    hinter1.ImageList = nullptr;
    build({"11"});
    // Still the 20 by 20 picture of the first build; the two-column level was not drawn.
    EXPECT_EQ(display.picture().size(), QSize(20, 20));
    EXPECT_EQ(reports, QStringList{"Komponente kann nicht gefunden werden|hinter1"});
}

TEST_F(HinterTest, ADestroyedMemoClearsTheLink)
{
    auto *gone = new toolkit::Memo;
    hinter1.DatenMemo = gone;
    delete gone;
    // The link empties itself when the memo is deleted, so ANzeigen reports a missing component
    // rather than following a dangling pointer.
    EXPECT_TRUE(hinter1.DatenMemo.isNull());
    hinter1.ANzeigen();
    EXPECT_EQ(reports, QStringList{"Komponente kann nicht gefunden werden|hinter1"});
}

// Tiles whose every pixel differs, so that a part copied from the wrong
// place of a tile or of the picture shows.
QList<QImage> patternedTiles()
{
    QList<QImage> tiles;
    for (int i = 0; i < 8; ++i) {
        QImage tile(20, 20, QImage::Format_ARGB32);
        // Red tells the tile, green the column and blue the row; the largest values, 210 and 228,
        // fit into a byte.
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                tile.setPixel(x, y, qRgb(i * 30, x * 12, y * 12));
        tiles << tile;
    }
    return tiles;
}

struct PartCase {
    const char *name;
    QRect part;
    QPoint at; // in a picture of 200 × 160
};

// The level drawn below is 7 by 7 cells, 140 by 140 pixels. The part starting at (-8, 100)
// therefore sticks out 8 pixels to the left and 20 below; the last part, placed at (150, 100),
// would reach (240, 190) in a picture of 200 by 160.
const PartCase kPartCases[] = {
    {"cellAligned", {20, 40, 100, 60}, {0, 0}},
    {"cutCellsOnEveryEdge", {6, 14, 97, 51}, {0, 0}},
    {"atAnOffset", {6, 14, 97, 51}, {33, 47}},
    {"reachingBeyondTheLevel", {-8, 100, 80, 60}, {10, 10}},
    {"reachingBeyondThePicture", {44, 4, 90, 90}, {150, 100}},
};

// Uses WithParamInterface because HinterTest already brings the ::testing::Test base.
class HinterPart : public HinterTest, public ::testing::WithParamInterface<PartCase>
{
};

// A part drawn into a picture is that part of the whole picture, white
// beyond the level; the rest of the picture stays as it was.
TEST_P(HinterPart, EqualsThatPartOfTheWholePicture)
{
    const PartCase &c = GetParam();
    tileSet.setImages(patternedTiles());
    hinter1.buchstaben.setTile('S', 5);
    const QImage whole = build({"1234567", "0_S0_01", "7654321", "1__0S_1", "0123456", "2345670", "1111111"});
    ASSERT_TRUE(reports.isEmpty());
    // No tile pixel has this colour, since their green and blue are multiples of 12.
    const QRgb untouched = qRgb(1, 2, 3);
    QImage picture(200, 160, QImage::Format_RGB32);
    picture.fill(untouched);

    hinter1.drawPart(c.part, picture, c.at);
    const QRect target(c.at, c.part.size());
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Maps a picture pixel back to the level: in "atAnOffset", (33, 47) becomes (6, 14).
            const QPoint level = QPoint(x, y) - c.at + c.part.topLeft();
            const QRgb expected = !target.contains(x, y)         ? untouched
                                : whole.rect().contains(level) ? whole.pixel(level)
                                                               : qRgb(255, 255, 255);
            // ASSERT stops at the first wrong pixel instead of reporting up to 32000.
            ASSERT_EQ(picture.pixel(x, y), expected) << "at " << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Hinter, HinterPart, ::testing::ValuesIn(kPartCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(HinterGrose, OnlySizesAboveZeroAreTaken)
{
    Thinter hinter1;
    EXPECT_EQ(hinter1.grose(), 0);
    hinter1.setGrose(20);
    // Zero and negative sizes are ignored and the last valid size stays.
    hinter1.setGrose(0);
    hinter1.setGrose(-5);
    EXPECT_EQ(hinter1.grose(), 20);
}

} // namespace
