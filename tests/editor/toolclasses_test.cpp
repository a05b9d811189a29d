/*
 * Feeds presses, moves, releases and keys straight into the drawing tools and checks what they do
 * to a small level. The tools call back into a recording host, which owns the document and notes
 * previews, shown cells and figure placements. Positions go in as pixels, 20 to a cell, while
 * results are read from the level's text, the undo stack and the host's notes. A shape is pressed,
 * moved and released in that order, and should reach the document only as one undo step.
 */
#include "leveldocument.h"
#include "memo.h"
#include "toolset.h"

#include <QUndoStack>

#include <gtest/gtest.h>

namespace {

using Text = std::vector<QByteArray>;

// The tools on a document without a window: the host lays what is chosen
// and keeps what would be shown.
class Host : public ToolHost
{
public:
    LevelDocument &document() override { return doc; }
    // Six columns by five lines, 120 × 100 pixels. It has to agree with the text the fixture
    // loads, because the edge cases are measured against it.
    QSize fieldSize() const override { return {6 * 20, 5 * 20}; }
    char chosenByte() const override { return chosen; }
    // Only notes the pixel and leaves the document alone, so a figure's placement shows up here
    // and not in the text.
    void paintCell(QPoint pixel) override { painted.push_back(pixel); }
    // Adds up over all calls, so a test can tell that cells were shown but not in how many calls.
    void showCells(const CanvasChange &change, char) override { shown += int(change.cells.size()); }
    // Each call replaces the one before, so an empty list means that the preview was taken away.
    void showPreview(const std::vector<QPoint> &cells) override { preview = cells; }
    void showPart(QPoint origin, const LevelPart &part) override { partShown = {origin, part}; }
    void pick(QPoint cell) override { picked.push_back(cell); }
    Mirror mirror() const override { return mirrored; }

    LevelDocument doc;
    char chosen = '2';
    std::vector<QPoint> painted;
    std::vector<QPoint> preview;
    PartAt partShown;
    std::vector<QPoint> picked;
    Mirror mirrored = Mirror::Off;
    int shown = 0;
};

class ToolClasses : public ::testing::Test
{
protected:
    // The steps are counted from zero in the tests, so loading the text must leave nothing on the
    // undo stack.
    ToolClasses() { host.doc.memo()->setLines(toolkit::Lines(Text{"111111", "100001", "100001", "100001", "111111"})); }

    static QPoint centre(QPoint cell) { return cell * 20 + QPoint(10, 10); }
    Text text() const { return host.doc.text().all(); }
    // QUndoStack counts undone steps too, so this number does not fall after an undo.
    int steps() const { return host.doc.undoStack()->count(); }

    // Declared before the tools because they are built from it. Members are destroyed in reverse
    // order, so it also outlives them.
    Host host;
    ToolSet tools{host};
};

struct DragCase {
    const char *name;
    DrawingTool tool;
    QPoint from; // pixel of the press
    QPoint to;   // pixel of the release
    Qt::KeyboardModifiers modifiers;
    Text expected;
};

const DragCase kDrags[] = {
    {"Rectangle", DrawingTool::Rectangle, {30, 30}, {90, 70}, {}, {"111111", "122221", "120021", "122221", "111111"}},
    {"Block", DrawingTool::Rectangle, {90, 70}, {50, 30}, Qt::ShiftModifier,
     {"111111", "102221", "102221", "102221", "111111"}},
    {"LineSnapsOntoTheRowOfThePress", DrawingTool::Line, {30, 50}, {90, 62}, {},
     {"111111", "100001", "122221", "100001", "111111"}},
    // Dragged past the field's edge, the shape ends on the last cell.
    {"PastTheEdge", DrawingTool::Line, {110, 10}, {400, 10}, {}, {"111112", "100001", "100001", "100001", "111111"}},
    {"Fill", DrawingTool::Fill, {50, 50}, {50, 50}, {}, {"111111", "122221", "122221", "122221", "111111"}},
};

class ToolDrag : public ToolClasses, public ::testing::WithParamInterface<DragCase>
{
};

TEST_P(ToolDrag, LaysOneStepAndUndoesIt)
{
    const DragCase &c = GetParam();
    const Text before = text();
    // With false no figure is chosen, so the drawing tool of the case decides.
    Tool &tool = tools.current(c.tool, false);
    tool.mousePressed(c.from, Qt::LeftButton, c.modifiers);
    tool.mouseMoved(c.to, Qt::LeftButton, c.modifiers);
    tool.mouseReleased(c.to, c.modifiers);

    EXPECT_EQ(text(), c.expected);
    EXPECT_FALSE(tool.isBusy());
    EXPECT_TRUE(host.preview.empty());
    EXPECT_GT(host.shown, 0);
    EXPECT_EQ(steps(), 1);
    host.doc.undo();
    EXPECT_EQ(text(), before);
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(ToolClasses, ToolDrag, ::testing::ValuesIn(kDrags),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ToolClasses, EscapeDropsTheShapeAndItsPreview)
{
    Tool &tool = tools.current(DrawingTool::Rectangle, false);
    tool.mousePressed(centre({1, 1}), Qt::LeftButton, {});
    tool.mouseMoved(centre({3, 3}), Qt::LeftButton, {});
    // The outline of 3 × 3 cells has 8; the block shown under Shift adds the middle one.
    ASSERT_EQ(host.preview.size(), 8u);
    ASSERT_TRUE(tool.isBusy());

    EXPECT_FALSE(tool.keyPressed(Qt::Key_Shift)) << "Shift is everybody's key";
    EXPECT_EQ(host.preview.size(), 9u) << "held down, Shift shows the block";
    EXPECT_TRUE(tool.keyPressed(Qt::Key_Escape));
    EXPECT_TRUE(host.preview.empty());
    // The button is still down when Escape is pressed, so its later release must not lay the
    // dropped shape.
    tool.mouseReleased(centre({3, 3}), {});
    EXPECT_EQ(steps(), 0);
    EXPECT_FALSE(tool.keyPressed(Qt::Key_Escape)) << "nothing to drop: the window's key";
}

TEST_F(ToolClasses, ShapesAndFillWaitForTheLeftButtonAloneOnTheField)
{
    const Text before = text();
    for (DrawingTool t : {DrawingTool::Rectangle, DrawingTool::Line, DrawingTool::Fill}) {
        Tool &tool = tools.current(t, false);
        tool.mousePressed(centre({2, 2}), Qt::LeftButton | Qt::RightButton, {});
        EXPECT_FALSE(tool.isBusy()) << drawingToolName(t).toStdString();
        // The field ends at pixel 119, so 121 is outside it.
        tool.mousePressed({121, 50}, Qt::LeftButton, {}); // beyond the right edge
        EXPECT_FALSE(tool.isBusy()) << drawingToolName(t).toStdString();
        tool.mouseReleased({121, 50}, {});
    }
    EXPECT_EQ(text(), before);
    EXPECT_EQ(steps(), 0);
}

TEST_F(ToolClasses, AChosenFigureIsPlacedByTheFigureToolWhateverTheDrawingTool)
{
    Tool &figure = tools.current(DrawingTool::Fill, true);
    // Addresses are compared: a chosen figure leads to the very same tool object for Fill and Pen.
    EXPECT_EQ(&figure, &tools.current(DrawingTool::Pen, true));
    EXPECT_NE(&figure, &tools.current(DrawingTool::Pen, false));
    figure.mousePressed(centre({2, 2}), Qt::LeftButton, {});
    // The host gets the pixel of the press, not the cell.
    EXPECT_EQ(host.painted, std::vector<QPoint>{centre({2, 2})});
}

} // namespace
