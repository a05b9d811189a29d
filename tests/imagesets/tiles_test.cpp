/*
 * Checks the eight maze tiles by index: 0 is the floor, 1 and 2 are plain walls, 3 to 6 rounded
 * walls and 7 the path cross. The fixture loads the list afresh for each test, and every test
 * asserts the count of eight before it indexes. General rules for all tiles come first, then the
 * colours and shapes of each kind.
 */
#include "imagesets.h"
#include "pixels.h"

#include <gtest/gtest.h>

namespace {

// These are compared exactly and must be five-bit levels: for 222, 222 >> 3 = 27 and (27 << 3) |
// (27 >> 2) = 216 + 6 = 222.
const QColor kGreen(0, 255, 0);
const QColor kDarkRed(132, 0, 0);
const QColor kLightBlue(0, 222, 255);
const QColor kBrown(132, 66, 0);
const QColor kCyan(0, 255, 255);

class TileSet : public ::testing::Test {
protected:
    QList<QImage> tiles = imagesets::tileSet();
};

TEST_F(TileSet, HoldsEightOpaqueCellSizedTiles)
{
    ASSERT_EQ(tiles.size(), 8);
    for (int i = 0; i < tiles.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_FALSE(tiles[i].isNull());
        EXPECT_EQ(tiles[i].size(), QSize(20, 20));
        EXPECT_TRUE(pixels::all(tiles[i], pixels::opaque));
        EXPECT_TRUE(pixels::all(tiles[i], pixels::fiveBitColour));
    }
}

TEST_F(TileSet, FloorAndPlainWallsAreOneColourEach)
{
    ASSERT_EQ(tiles.size(), 8);
    EXPECT_TRUE(pixels::all(tiles[0], pixels::is(kGreen)));
    EXPECT_TRUE(pixels::all(tiles[1], pixels::is(kDarkRed)));
    EXPECT_TRUE(pixels::all(tiles[2], pixels::is(kLightBlue)));
}

TEST_F(TileSet, PathCrossIsBrownWithCyanCorners)
{
    ASSERT_EQ(tiles.size(), 8);
    const QImage &cross = tiles[7];
    // The corner squares are 6 wide and 5 high.
    for (QPoint corner : {QPoint(0, 0), QPoint(14, 0), QPoint(0, 15), QPoint(14, 15)}) {
        // Packs the point into one number for the failure message: (14, 15) shows as 1415.
        SCOPED_TRACE(corner.x() * 100 + corner.y());
        EXPECT_TRUE(pixels::all(cross.copy(QRect(corner, QSize(6, 5))), pixels::is(kCyan)));
    }
    EXPECT_EQ(cross.pixelColor(10, 10), kBrown);
    // A 20-pixel side has no middle pixel, so both 9 and 10 are looked at.
    EXPECT_EQ(cross.pixelColor(9, 9), kBrown);
    // The arms reach the middle of every edge.
    for (QPoint edge : {QPoint(10, 0), QPoint(10, 19), QPoint(0, 10), QPoint(19, 10)}) {
        SCOPED_TRACE(edge.x() * 100 + edge.y());
        // Asks only for something other than cyan, since the cross has more colours than brown.
        EXPECT_NE(cross.pixelColor(edge), kCyan);
    }
    EXPECT_TRUE(pixels::any(cross, pixels::is(QColor(189, 165, 0))));
}

struct RoundedCase {
    const char *name;
    int tile;
    QPoint roundedCorner;
    QPoint oppositeCorner;
    QPoint alongEdge;     // well inside the green area, on the rounded corner's horizontal edge
};

// Each alongEdge point lies 7 pixels from its rounded corner, as 19 - 12 = 7, so the four cases
// are reflections of each other like the tiles.
const RoundedCase kRoundedCases[] = {
    {"TopRight", 3, {19, 0}, {0, 19}, {12, 0}},
    {"BottomRight", 4, {19, 19}, {0, 0}, {12, 19}},
    {"BottomLeft", 5, {0, 19}, {19, 0}, {7, 19}},
    {"TopLeft", 6, {0, 0}, {19, 19}, {7, 0}},
};

// TileSet already brings in testing::Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class RoundedWall : public TileSet, public ::testing::WithParamInterface<RoundedCase> {};

TEST_P(RoundedWall, IsLightBlueWithOneCornerInFloorGreen)
{
    const RoundedCase &c = GetParam();
    ASSERT_EQ(tiles.size(), 8);
    const QImage &tile = tiles[c.tile];
    EXPECT_EQ(tile.pixelColor(c.roundedCorner), kGreen);
    EXPECT_EQ(tile.pixelColor(c.alongEdge), kGreen);
    EXPECT_EQ(tile.pixelColor(c.oppositeCorner), kLightBlue);
    EXPECT_EQ(tile.pixelColor(10, 10), kLightBlue);
    // Only the two pure colours may occur, so the curve must not be smoothed.
    EXPECT_TRUE(pixels::all(tile, [](QColor p) { return p == kGreen || p == kLightBlue; }));
}

INSTANTIATE_TEST_SUITE_P(Tiles3To6, RoundedWall, ::testing::ValuesIn(kRoundedCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The four rounded walls are one curve turned to each corner; a copy drawn
// off by a pixel would leave a step where two walls meet.
TEST_F(TileSet, RoundedWallsAreReflectionsOfEachOther)
{
    ASSERT_EQ(tiles.size(), 8);
    // The arguments of mirrored are horizontal, then vertical. Flipping tile 3 top to bottom moves
    // its green corner from (19, 0) to (19, 19), which is tile 4.
    EXPECT_EQ(tiles[4], tiles[3].mirrored(false, true));
    EXPECT_EQ(tiles[5], tiles[3].mirrored(true, true));
    EXPECT_EQ(tiles[6], tiles[3].mirrored(true, false));
}

} // namespace
