/*
 * Checks which cells a rectangle, a line and a flood fill cover, and how a drag with the pointer
 * turns into such cells. The shape functions return lists of cells; drawn() paints them onto a
 * small text grid, so that a case can be written and compared as a picture. The same helper fails
 * a test when a cell comes twice or lies outside the grid. The drag tests go through begin, move
 * and finish or cancel in the order the mouse would cause them.
 */
#include "shapedrag.h"
#include "shapes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using Picture = std::vector<std::string>;

// The cells drawn as "#" on a grid of "." the size of `blank`'s lines, or
// over a copy of a level's lines; a cell listed twice fails the test.
Picture drawn(const std::vector<QPoint> &cells, Picture grid)
{
    // A picture alone would hide a repeated cell, as painting "#" twice looks the same.
    std::set<std::pair<int, int>> seen;
    for (const QPoint c : cells) {
        EXPECT_TRUE(seen.insert({c.x(), c.y()}).second) << "cell (" << c.x() << ", " << c.y() << ") twice";
        // The line number is tested first, because the width is looked up in that very line. Lines
        // may differ in length, so a cell past the end of a short one counts as outside.
        if (c.y() < 0 || c.y() >= int(grid.size()) || c.x() < 0 || c.x() >= int(grid[size_t(c.y())].size())) {
            ADD_FAILURE() << "cell (" << c.x() << ", " << c.y() << ") lies outside";
            continue;
        }
        grid[size_t(c.y())][size_t(c.x())] = '#';
    }
    return grid;
}

const Picture kBlank5(5, ".....");

// --- Rectangles ---------------------------------------------------------------

struct RectangleCase {
    const char *name;
    QPoint a;
    QPoint b;
    bool filled;
    Picture expected;
};

const RectangleCase kRectangles[] = {
    {"Outline", {1, 1}, {3, 4}, false, {".....", ".###.", ".#.#.", ".#.#.", ".###."}},
    {"OutlineCornersSwapped", {3, 4}, {1, 1}, false, {".....", ".###.", ".#.#.", ".#.#.", ".###."}},
    {"Filled", {4, 0}, {2, 2}, true, {"..###", "..###", "..###", ".....", "....."}},
    {"OneCell", {2, 2}, {2, 2}, false, {".....", ".....", "..#..", ".....", "....."}},
    {"OneLineHigh", {0, 3}, {4, 3}, false, {".....", ".....", ".....", "#####", "....."}},
    {"OneColumnWide", {1, 0}, {1, 4}, false, {".#...", ".#...", ".#...", ".#...", ".#..."}},
    {"TwoByTwoHasNoInside", {0, 0}, {1, 1}, false, {"##...", "##...", ".....", ".....", "....."}},
};

class Rectangle : public ::testing::TestWithParam<RectangleCase>
{
};

TEST_P(Rectangle, CoversTheFrameOrTheWholeArea)
{
    const RectangleCase &c = GetParam();
    EXPECT_EQ(drawn(shapes::rectangle(c.a, c.b, c.filled), kBlank5), c.expected);
}

// GoogleTest makes these names part of the test names, so they must be unique and consist of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Shapes, Rectangle, ::testing::ValuesIn(kRectangles),
                         [](const auto &info) { return std::string(info.param.name); });

// --- Lines ----------------------------------------------------------------------

struct LineCase {
    const char *name;
    QPoint from;
    QPoint to;
    QPoint end; // where the snapped line ends
    Picture expected;
};

// A snapped line is as long as the larger of its two distances. From (4, 4) to (2, 1) that is 2
// across and 3 up; the nearest direction is the diagonal, so the line ends 3 cells away at (1, 1).
const LineCase kLines[] = {
    {"East", {2, 2}, {4, 2}, {4, 2}, {".....", ".....", "..###", ".....", "....."}},
    {"West", {2, 2}, {0, 2}, {0, 2}, {".....", ".....", "###..", ".....", "....."}},
    {"North", {2, 2}, {2, 0}, {2, 0}, {"..#..", "..#..", "..#..", ".....", "....."}},
    {"South", {2, 2}, {2, 4}, {2, 4}, {".....", ".....", "..#..", "..#..", "..#.."}},
    {"SouthEast", {0, 0}, {4, 4}, {4, 4}, {"#....", ".#...", "..#..", "...#.", "....#"}},
    {"NorthWest", {3, 3}, {1, 1}, {1, 1}, {".....", ".#...", "..#..", "...#.", "....."}},
    {"NorthEast", {0, 4}, {4, 0}, {4, 0}, {"....#", "...#.", "..#..", ".#...", "#...."}},
    {"SouthWest", {4, 1}, {1, 4}, {1, 4}, {".....", "....#", "...#.", "..#..", ".#..."}},
    {"OneCell", {2, 3}, {2, 3}, {2, 3}, {".....", ".....", ".....", "..#..", "....."}},
    // Off the eight directions the end moves onto the nearest of them.
    {"FlatSnapsHorizontal", {0, 1}, {4, 2}, {4, 1}, {".....", "#####", ".....", ".....", "....."}},
    {"SteepSnapsVertical", {3, 0}, {4, 4}, {3, 4}, {"...#.", "...#.", "...#.", "...#.", "...#."}},
    {"NearDiagonalSnapsDiagonal", {0, 0}, {3, 2}, {3, 3}, {"#....", ".#...", "..#..", "...#.", "....."}},
    {"SteepNearDiagonal", {4, 4}, {2, 1}, {1, 1}, {".....", ".#...", "..#..", "...#.", "....#"}},
};

class Line : public ::testing::TestWithParam<LineCase>
{
};

TEST_P(Line, RunsStraightInOneOfEightDirections)
{
    const LineCase &c = GetParam();
    EXPECT_EQ(shapes::snappedLineEnd(c.from, c.to), c.end);
    // Gets the pointer's cell, not the snapped end, so line() has to snap by itself and agree with
    // snappedLineEnd().
    const std::vector<QPoint> cells = shapes::line(c.from, c.to);
    EXPECT_EQ(drawn(cells, kBlank5), c.expected);
    // Stops here when there are no cells, as front() and back() need at least one. The cells run
    // in order from the start to the snapped end.
    ASSERT_FALSE(cells.empty());
    EXPECT_EQ(cells.front(), c.from);
    EXPECT_EQ(cells.back(), c.end);
}

INSTANTIATE_TEST_SUITE_P(Shapes, Line, ::testing::ValuesIn(kLines),
                         [](const auto &info) { return std::string(info.param.name); });

// --- Flood fill -------------------------------------------------------------------

struct FillCase {
    const char *name;
    Picture level;
    QPoint start;
    Picture expected; // the level with the filled cells as "#"
};

// Cells connect by their sides only: in the second case the "1" at (2, 2) meets the one at (3, 3)
// at a corner and is filled alone. The first line sets the width, so with "00" above "0000" the
// columns 2 and 3 are not filled. A shorter line has no cells past its end, which blocks the way
// down to the "00" in "1100". A start where there is no cell fills nothing.
const FillCase kFills[] = {
    {"BoundedByOtherCharacters",
     {"11111", "10001", "10101", "10011", "11111"},
     {1, 1},
     {"11111", "1###1", "1#1#1", "1##11", "11111"}},
    {"TheClickedCharacterIsWhatSpreads",
     {"11111", "10001", "10101", "10011", "11111"},
     {2, 2},
     {"11111", "10001", "10#01", "10011", "11111"}},
    {"NoWayAcrossACorner", {"010", "101", "010"}, {0, 0}, {"#10", "101", "010"}},
    {"ShortLineIsAWall", {"0000", "00", "1100"}, {3, 0}, {"####", "##", "1100"}},
    {"PastTheFirstLineIsNoCell", {"00", "0000"}, {0, 0}, {"##", "##00"}},
    {"StartPastItsLineEnd", {"000", "0", "000"}, {2, 1}, {"000", "0", "000"}},
    {"StartOutsideTheLevel", {"000", "000"}, {0, 2}, {"000", "000"}},
};

class Fill : public ::testing::TestWithParam<FillCase>
{
};

TEST_P(Fill, TakesTheConnectedCellsOfTheSameCharacter)
{
    const FillCase &c = GetParam();
    std::vector<QByteArray> lines;
    for (const std::string &line : c.level)
        lines.emplace_back(line.c_str());
    // The result is painted over the level itself, so the untouched characters are compared as
    // well.
    EXPECT_EQ(drawn(shapes::floodFill(toolkit::Lines(lines), c.start), c.level), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Shapes, Fill, ::testing::ValuesIn(kFills),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(Shapes, FillOverTheWholeFieldTakesEveryCellOnce)
{
    const toolkit::Lines field(std::vector<QByteArray>(26, QByteArray(35, '0')));
    const std::vector<QPoint> cells = shapes::floodFill(field, {17, 12});
    // 35 columns by 26 lines make 910 cells. Together with the check for repeats in drawn(), the
    // count shows that none is missing or listed twice.
    EXPECT_EQ(cells.size(), 35u * 26u);
    const Picture all(26, std::string(35, '#'));
    EXPECT_EQ(drawn(cells, Picture(26, std::string(35, '0'))), all);
}

// --- Dragging a shape -----------------------------------------------------------

TEST(ShapeDrag, FollowsThePointerUntilTheButtonComesUp)
{
    ShapeDrag drag;
    drag.begin(DrawingTool::Rectangle, {1, 1});
    // Before the first move the shape is the one cell where the button went down.
    EXPECT_EQ(drag.cells(false), std::vector<QPoint>{QPoint(1, 1)});
    EXPECT_TRUE(drag.moveTo({3, 4}));
    EXPECT_FALSE(drag.moveTo({3, 4})) << "the same cell again needs no new preview";
    EXPECT_EQ(drawn(drag.cells(true), kBlank5), (Picture{".....", ".###.", ".###.", ".###.", ".###."}));
    // The button comes up elsewhere: that cell is the corner, Shift decides then.
    EXPECT_EQ(drawn(drag.finish({3, 2}, false), kBlank5), (Picture{".....", ".###.", ".###.", ".....", "....."}));
    EXPECT_FALSE(drag.active());
    EXPECT_TRUE(drag.cells(false).empty());
}

TEST(ShapeDrag, CancelledOrNoShapeLaysNothing)
{
    ShapeDrag drag;
    drag.begin(DrawingTool::Line, {0, 0});
    drag.moveTo({4, 0});
    drag.cancel();
    // After cancel() a move reports nothing new to show and finish() yields no cells, although a
    // line had already been drawn out to (4, 0).
    EXPECT_FALSE(drag.moveTo({4, 4}));
    EXPECT_TRUE(drag.finish({4, 4}, false).empty());

    // Pen and fill are not dragged out as shapes, so begin() leaves the drag inactive and the
    // calls that follow need no special case for them.
    for (DrawingTool tool : {DrawingTool::Pen, DrawingTool::Fill}) {
        drag.begin(tool, {1, 1});
        EXPECT_FALSE(drag.active());
        EXPECT_TRUE(drag.finish({2, 2}, false).empty());
    }
}

} // namespace
