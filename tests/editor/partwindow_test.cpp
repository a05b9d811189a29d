// The selection, the clipboard, the brush, mirrored painting and the picker
// in the editor's window, with the keys and the mouse a designer uses.
#include "editorwindow.h"

#include "statusline.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QUndoStack>

namespace {

// A press is aimed at the window and a drag at the paint box, so both run through the editor's own
// event handling and not through direct calls to its tools.
class PartWindow : public EditorWindow
{
protected:
    void key(int k, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(&w, Qt::Key(k), modifiers); }
    // Both points are cells as column and line, sent as the pixel at the cell's centre. A single
    // move goes straight from the first cell to the last, so whatever lies between must be worked
    // out by the tool.
    void drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = {})
    {
        held |= Qt::LeftButton;
        QTest::mousePress(w.paintbox1, Qt::LeftButton, modifiers, centre(from.x(), from.y()));
        QTest::mouseMove(w.paintbox1, centre(to.x(), to.y()));
        // The bit is cleared before the release is sent because Qt leaves the released button out
        // of a release event's buttons. Other held buttons stay as they are.
        held &= ~Qt::MouseButtons(Qt::LeftButton);
        QTest::mouseRelease(w.paintbox1, Qt::LeftButton, modifiers, centre(to.x(), to.y()));
    }
    QString clipboard() const { return QGuiApplication::clipboard()->text(); }
};

TEST_F(PartWindow, ARoomCopiedPastedFlippedAndUndoneToTheLoadedText)
{
    setLevel({"1111111", "1S0_001", "1020T01", "1000001", "1000001", "1111111"});
    const toolkit::Lines loaded = w.levelText();
    // Taken after the level is set, so that the undo loop at the end goes back to this text and no
    // further.
    const int start = w.undoStack->index();
    key(Qt::Key_S);
    EXPECT_EQ(w.drawingTool(), DrawingTool::Select);
    drag({1, 1}, {3, 2});
    EXPECT_EQ(w.levelDocument().selection(), QRegion(1, 1, 3, 2));
    key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard(), QStringLiteral("S0_\n020\n"));

    key(Qt::Key_V, Qt::ControlModifier);
    ASSERT_FALSE(w.brush().isEmpty());
    EXPECT_TRUE(w.statusLine->tool->text().contains(QStringLiteral("Teil 3 × 2")));
    // Flipped left to right, "S0_" becomes "_0S", while "020" reads the same both ways.
    key(Qt::Key_X);
    EXPECT_EQ(w.brush().rows(), (std::vector<QByteArray>{"_0S", "020"})) << "X flips the brush, not the level";
    EXPECT_EQ(w.levelText(), loaded);
    moveTo(centre(4, 3));
    EXPECT_FALSE(w.paintbox1->preview().empty()) << "the brush shows under the pointer";
    // Its middle (the upper one of two) on the pointer's cell.
    click(Qt::LeftButton, 4, 3);
    EXPECT_EQ(w.levelText().all(), (std::vector<QByteArray>{"1111111", "100_001", "1020T01", "100_0S1", "1000201",
                                                             "1111111"}));
    EXPECT_EQ(w.Figurplatz[1], (FigurePlace{100, 60, true})) << "the black mouse went with the part";
    EXPECT_EQ(shownAt(1, 1), kFloor) << "its old cell shows floor at once";

    // Escape works in stages: the first press drops the brush, the second the selection.
    key(Qt::Key_Escape);
    EXPECT_TRUE(w.brush().isEmpty());
    key(Qt::Key_Escape);
    EXPECT_TRUE(w.levelDocument().selection().isEmpty());
    key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(w.levelDocument().selection(), QRegion(0, 0, 7, 6));
    key(Qt::Key_Delete);
    EXPECT_EQ(occurrences('1'), 0);
    // Undoing down to the remembered index keeps the test free of how many steps the paste and the
    // delete take.
    while (w.undoStack->index() > start)
        w.undo();
    EXPECT_EQ(w.levelText(), loaded);
}

TEST_F(PartWindow, TextFromElsewherePastesAsAPartAndOtherTextIsRefused)
{
    // Line ends of both characters are taken, the last one adds no empty row, and the blank inside
    // "2 2" is kept.
    QGuiApplication::clipboard()->setText(QStringLiteral("222\r\n2 2\r\n"));
    w.paste();
    EXPECT_EQ(w.brush().rows(), (std::vector<QByteArray>{"222", "2 2"}));
    EXPECT_TRUE(dialogs.messages.isEmpty());

    QGuiApplication::clipboard()->setText(QStringLiteral("Liebe Grüße"));
    w.paste();
    ASSERT_EQ(dialogs.messages.size(), 1);
    // The ü is the ninth character, so lines and columns in the message count from 1.
    EXPECT_TRUE(dialogs.messages.front().contains(QStringLiteral("„ü“ in Zeile 1, Spalte 9")))
        << dialogs.messages.front().toStdString();
    EXPECT_EQ(w.brush().rows(), (std::vector<QByteArray>{"222", "2 2"})) << "the brush stays as it was";
}

TEST_F(PartWindow, DraggingTheSelectionMovesItAndZTurnsItInPlace)
{
    setLevel({"1111111", "1220001", "1000001", "1000001", "1111111"});
    w.setDrawingTool(DrawingTool::Select);
    drag({1, 1}, {2, 1});
    w.levelDocument().beginStroke();
    // This drag starts inside the selection, so it moves the part one line down instead of
    // selecting anew.
    drag({1, 1}, {1, 2});
    EXPECT_EQ(w.levelText().all(), (std::vector<QByteArray>{"1111111", "1000001", "1220001", "1000001", "1111111"}));
    key(Qt::Key_Z);
    EXPECT_EQ(w.levelText().all(), (std::vector<QByteArray>{"1111111", "1000001", "1200001", "1200001", "1111111"}));
    key(Qt::Key_Z, Qt::ShiftModifier);
    EXPECT_EQ(w.levelText().all(), (std::vector<QByteArray>{"1111111", "1000001", "1220001", "1000001", "1111111"}));
    // The count covers the whole stack, so it also shows that selecting leaves no step.
    EXPECT_EQ(w.undoStack->count(), 3) << "the move and each turn are one step each";
}

TEST_F(PartWindow, MirroredPaintingLaysEveryToolsCellsTwiceInOneStep)
{
    choose(w.Image1); // "2"
    w.setMirror(Mirror::LeftRight);
    w.setDrawingTool(DrawingTool::Line);
    const int before = w.undoStack->count();
    drag({2, 3}, {5, 3});
    // The level is 35 columns wide, so column c is mirrored onto 34 - c: 2 to 5 give 32 to 29.
    for (int column : {2, 3, 4, 5, 29, 30, 31, 32})
        EXPECT_EQ(cellAt(column, 3), '2') << column;
    EXPECT_EQ(occurrences('2'), 8);
    click(Qt::RightButton, 3, 3);
    EXPECT_EQ(cellAt(31, 3), '0') << "the right button's floor is mirrored too";
    EXPECT_EQ(w.undoStack->count(), before + 2);
    choose(w.imagex);
    w.setDrawingTool(DrawingTool::Pen);
    click(Qt::LeftButton, 2, 5);
    EXPECT_EQ(cellAt(32, 5), '_') << "the cheese has no one place: it is mirrored";
    choose(w.Image17);
    click(Qt::LeftButton, 2, 6);
    EXPECT_EQ(occurrences('S'), 1) << "a figure is not";
    w.setMirror(Mirror::Off);
    // Column 2 loses its tile, but its partner at 32 keeps the one laid by the mirrored line.
    click(Qt::RightButton, 2, 3);
    EXPECT_EQ(cellAt(32, 3), '2');
}

TEST_F(PartWindow, AltAndAClickOrThePickerChooseTheCellsTile)
{
    // A tile and a figure stand side by side, so that both kinds of tool get picked.
    setLevel({"1111111", "1S3_001", "1000001", "1111111"});
    QTest::mouseClick(w.paintbox1, Qt::LeftButton, Qt::AltModifier, centre(2, 1));
    EXPECT_EQ(w.Image9->Tag, 3);
    EXPECT_FALSE(w.FigurWerkzeug);
    EXPECT_TRUE(w.chosenName->text().contains(QStringLiteral("(3)")));
    EXPECT_TRUE(w.statusLine->tool->text().contains(QStringLiteral("(3)")));
    EXPECT_EQ(cellAt(2, 1), '3') << "picking lays nothing";
    key(Qt::Key_I);
    click(Qt::LeftButton, 1, 1);
    EXPECT_TRUE(w.FigurWerkzeug);
    EXPECT_EQ(w.Image9->figureByte(), 'S');
    EXPECT_TRUE(w.chosenName->text().contains(QStringLiteral("(S)")));
}

} // namespace
