/*
 * Checks the cells that the shapes compute and how they are laid, undone and redone, without any
 * mouse input. For each case cellsOf turns the two points into a list of cells, paintTiles lays
 * the tile on them through the canvas, and the resulting change becomes a CanvasStep on the undo
 * stack. The memo under the canvas holds the level, and the results are read from there.
 */
#include "canvasstep.h"
#include "levelcanvas.h"
#include "memo.h"
#include "shapes.h"

#include <QUndoStack>

#include <gtest/gtest.h>

namespace {

using Text = std::vector<QByteArray>;

// --- Each tool on the level canvas, and its undo -----------------------------

enum class Use { Rectangle, Block, Line, Fill };

// Points are cells here, column first, not pixels.
struct ToolCase {
    const char *name;
    Text level;
    Use use;
    QPoint from; // press (or the clicked cell of a fill)
    QPoint to;   // release
    char tile;
    Text expected;
};

const Text kSmall = {"111111", "100001", "100001", "100001", "111111"};

// Short lines are not padded: a line along row 1 of "00" from column 0 to 5 changes columns 0 and
// 1 and skips the other four. FillOnAShortLine spreads down through those two columns, but "1100"
// keeps its zeros, because the row above has no cells over columns 2 and 3.
const ToolCase kToolCases[] = {
    {"RectangleOutline", kSmall, Use::Rectangle, {1, 1}, {4, 3}, '2',
     {"111111", "122221", "120021", "122221", "111111"}},
    {"RectangleFilled", kSmall, Use::Block, {4, 3}, {2, 1}, '_',
     {"111111", "10___1", "10___1", "10___1", "111111"}},
    {"LineEast", kSmall, Use::Line, {1, 2}, {4, 2}, '7', {"111111", "100001", "177771", "100001", "111111"}},
    {"LineWest", kSmall, Use::Line, {4, 1}, {2, 1}, '7', {"111111", "107771", "100001", "100001", "111111"}},
    {"LineSouth", kSmall, Use::Line, {2, 0}, {2, 4}, '0', {"110111", "100001", "100001", "100001", "110111"}},
    {"LineNorth", kSmall, Use::Line, {3, 3}, {3, 1}, '3', {"111111", "100301", "100301", "100301", "111111"}},
    {"LineSouthEast", kSmall, Use::Line, {1, 1}, {3, 3}, '6', {"111111", "160001", "106001", "100601", "111111"}},
    {"LineNorthWest", kSmall, Use::Line, {4, 3}, {2, 1}, '6', {"111111", "106001", "100601", "100061", "111111"}},
    {"LineNorthEast", kSmall, Use::Line, {1, 3}, {3, 1}, '5', {"111111", "100501", "105001", "150001", "111111"}},
    {"LineSouthWest", kSmall, Use::Line, {4, 1}, {2, 3}, '5', {"111111", "100051", "100501", "105001", "111111"}},
    {"LinePastAShortLineSkipsItsEnd", {"000000", "00", "000000"}, Use::Line, {0, 1}, {5, 1}, '1',
     {"000000", "11", "000000"}},
    {"RectanglePastAShortLine", {"000000", "000", "000000"}, Use::Rectangle, {1, 0}, {4, 2}, '2',
     {"022220", "020", "022220"}},
    {"FillBoundedByOtherCharacters", {"111111", "100101", "111101", "100001", "111111"}, Use::Fill, {4, 3},
     {4, 3}, '_', {"111111", "1001_1", "1111_1", "1____1", "111111"}},
    {"FillOnAShortLine", {"0000", "00", "1100"}, Use::Fill, {3, 0}, {3, 0}, '2', {"2222", "22", "1100"}},
    {"FillOverTheWholeField", Text(26, QByteArray(35, '0')), Use::Fill, {17, 12}, {17, 12}, '1',
     Text(26, QByteArray(35, '1'))},
};

class ToolOnCanvas : public ::testing::TestWithParam<ToolCase>
{
protected:
    // The cells the tool lays, as the window asks the shapes for them.
    static std::vector<QPoint> cellsOf(const ToolCase &c, const toolkit::Lines &level)
    {
        switch (c.use) {
        case Use::Rectangle:
            return shapes::rectangle(c.from, c.to, false);
        case Use::Block:
            return shapes::rectangle(c.from, c.to, true);
        case Use::Line:
            return shapes::line(c.from, c.to);
        // Leaves the switch for the flood fill below, so the function ends in a return whatever
        // the value.
        case Use::Fill:
            break;
        }
        return shapes::floodFill(level, c.from);
    }

    toolkit::Memo memo;
    LevelCanvas canvas{&memo};
    // Declared last and so destroyed first, while the canvas that its steps refer to still exists.
    QUndoStack history;
};

TEST_P(ToolOnCanvas, LaysItsCellsAndUndoesInOneStepByteForByte)
{
    const ToolCase &c = GetParam();
    // A level without a final line break comes back without one too.
    const toolkit::Lines level(c.level, false);
    memo.setLines(level);

    // QUndoStack owns the step and calls its redo() during push, so the expected text has to hold
    // after that call too.
    history.push(new CanvasStep(canvas, canvas.paintTiles(cellsOf(c, level), c.tile), 0));
    EXPECT_EQ(memo.lines().all(), c.expected);

    ASSERT_EQ(history.count(), 1);
    history.undo();
    // Compared as bytes, so that a changed or added line break fails as well.
    EXPECT_EQ(memo.lines().toBytes(), level.toBytes());
    history.redo();
    EXPECT_EQ(memo.lines().all(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Tools, ToolOnCanvas, ::testing::ValuesIn(kToolCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
