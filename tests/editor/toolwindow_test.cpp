/*
 * Works the whole editor window with synthetic keys, drags and menu actions, then reads the level
 * text, the undo action, the tool row, the status line and the recent files. A drawing tool picked
 * by key and a palette entry picked with choose stay in force for the drags that follow, so tests
 * set them first. Answers for file dialogs are queued in dialogs before the action that asks for
 * them.
 */
#include "editorwindow.h"

#include "drawingtoolactions.h"
#include "levelfiles.h"
#include "recentfilesmenu.h"
#include "statefile.h"
#include "statusline.h"
#include "toolpalette.h"
#include "toolrow.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QFile>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// The drawing tools, the status bar and the recent files, used in the
// window as a designer uses them: keys, drags, clicks.
class Tools : public EditorWindow
{
protected:
    Tools()
    {
        // The state file lies at a fixed path and not in dir, so what an earlier test left there
        // would otherwise still be around.
        QFile::remove(toolkit::StateFile::standardPath());
        w.activateWindow();
        // Qt delivers shortcuts to the active window, so key() has no effect on the tools until
        // activation has gone through.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    }

    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(&w, k, modifiers); }
    // A drag from one cell to another with moves on the way, as a hand does it.
    void drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = {})
    {
        // Set before dragOn, which copies held into its move events; without it the moves would
        // look like a pointer passing by with no button down.
        held |= Qt::LeftButton;
        QTest::mousePress(w.paintbox1, Qt::LeftButton, modifiers, centre(from.x(), from.y()));
        dragOn(from, to, modifiers);
        // Qt leaves the released button out of the state after a release, so held drops it first.
        held &= ~Qt::MouseButtons(Qt::LeftButton);
        QTest::mouseRelease(w.paintbox1, Qt::LeftButton, modifiers, centre(to.x(), to.y()));
    }
    void dragOn(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = {})
    {
        // QTest moves carry no buttons or modifiers: send the events ourselves.
        for (int step = 1; step <= 4; ++step) {
            // Goes a quarter of the way at each step and ends exactly on the target: an 80-pixel
            // drag moves to 20, 40, 60 and 80. The start is left out because the press was already
            // there.
            const QPoint at = centre(from.x(), from.y()) + (centre(to.x(), to.y()) - centre(from.x(), from.y())) * step / 4;
            // A move has no button of its own; those that are down belong in the buttons argument.
            QMouseEvent move(QEvent::MouseMove, at, w.paintbox1->mapToGlobal(at), Qt::NoButton, held, modifiers);
            QApplication::sendEvent(w.paintbox1, &move);
        }
    }
    std::vector<QByteArray> text() const { return w.levelText().all(); }

    QTemporaryDir dir;
};

// Takes zero-based line numbers, which must exist in a new level since the index is not checked.
// Lines that are not named keep their new-level text, so a comparison also catches cells changed
// elsewhere.
std::vector<QByteArray> newLevelWith(std::initializer_list<std::pair<int, QByteArray>> lines)
{
    std::vector<QByteArray> level = levelfiles::newLevel().all();
    for (const auto &[line, text] : lines)
        level[size_t(line)] = text;
    return level;
}

// The pen is the tool at the start, so its key comes last, where choosing it is a real change.
TEST_F(Tools, KeysChooseTheToolInMenuAndRow)
{
    EXPECT_EQ(w.drawingTool(), DrawingTool::Pen);
    const struct {
        Qt::Key key;
        DrawingTool tool;
    } keys[] = {{Qt::Key_R, DrawingTool::Rectangle}, {Qt::Key_L, DrawingTool::Line},
                {Qt::Key_F, DrawingTool::Fill}, {Qt::Key_B, DrawingTool::Pen}};
    for (const auto &k : keys) {
        key(k.key);
        EXPECT_EQ(w.drawingTool(), k.tool);
        QAction *action = w.drawingTools->action(k.tool);
        EXPECT_TRUE(action->isChecked());
        // The row's button is found by the action's object name with "Button" added, so renaming
        // either one breaks this lookup.
        const auto *button = w.toolRow->findChild<QToolButton *>(action->objectName() + QStringLiteral("Button"));
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isChecked());
    }
}

TEST_F(Tools, ARectangleDragIsOneStepAndUndoesByteForByte)
{
    const toolkit::Lines before = w.levelText();
    key(Qt::Key_R);
    choose(w.Image1); // "2"
    drag({2, 3}, {6, 5});
    EXPECT_EQ(text(), newLevelWith({{3, floorLineWith({{2, '2'}, {3, '2'}, {4, '2'}, {5, '2'}, {6, '2'}})},
                                    {4, floorLineWith({{2, '2'}, {6, '2'}})},
                                    {5, floorLineWith({{2, '2'}, {3, '2'}, {4, '2'}, {5, '2'}, {6, '2'}})}}));
    EXPECT_EQ(shownAt(4, 3), kBlue);
    // Cell (4, 4) is inside the outline, which spans columns 2 to 6 and rows 3 to 5, and must
    // still show floor.
    EXPECT_EQ(shownAt(4, 4), kFloor);
    w.undo();
    EXPECT_EQ(w.levelText().toBytes(), before.toBytes());
    // One undo has to use up the history; a step for each mouse move would leave more to undo.
    EXPECT_FALSE(w.undoAction->isEnabled());
}

TEST_F(Tools, ThePreviewFollowsTheDragAndEscapeDropsIt)
{
    const toolkit::Lines before = w.levelText();
    key(Qt::Key_L);
    // Pressed by hand instead of through drag(), because Escape has to arrive while the button is
    // still down.
    held |= Qt::LeftButton;
    QTest::mousePress(w.paintbox1, Qt::LeftButton, {}, centre(2, 2));
    dragOn({2, 2}, {7, 3});
    // Drawn only as a preview, snapped onto the row of the press.
    EXPECT_EQ(w.paintbox1->preview().size(), 6u);
    // Five columns across and one row down snaps to row 2, giving columns 2 to 7 with the far end
    // last.
    EXPECT_EQ(w.paintbox1->preview().back(), QPoint(7, 2));
    EXPECT_EQ(w.levelText(), before);

    key(Qt::Key_Escape);
    EXPECT_TRUE(w.paintbox1->preview().empty());
    release(Qt::LeftButton, centre(7, 3));
    EXPECT_EQ(w.levelText(), before);
    EXPECT_FALSE(w.undoAction->isEnabled());
}

TEST_F(Tools, ShiftMakesTheRectangleABlock)
{
    key(Qt::Key_R);
    choose(w.imagex); // the point
    drag({1, 1}, {3, 2}, Qt::ShiftModifier);
    EXPECT_EQ(text(), newLevelWith({{1, floorLineWith({{1, '_'}, {2, '_'}, {3, '_'}})},
                                    {2, floorLineWith({{1, '_'}, {2, '_'}, {3, '_'}})}}));
}

// The two upper floor cells are joined through the row below: (1, 1), (1, 2), (2, 2), (3, 2), (3,
// 1). The wall at (2, 1), where the drag ends, must remain.
TEST_F(Tools, FillTakesTheAreaAndMovesPaintNothingMore)
{
    setLevel({"11111", "10101", "10001", "11111"});
    key(Qt::Key_F);
    choose(w.Image8); // "7"
    drag({1, 1}, {2, 1}); // over the wall between: a pen would paint it
    EXPECT_EQ(text(), (std::vector<QByteArray>{"11111", "17171", "17771", "11111"}));
    w.undo();
    EXPECT_EQ(text(), (std::vector<QByteArray>{"11111", "10101", "10001", "11111"}));
}

TEST_F(Tools, AFigureIsPlacedAsThePenPlacesItWhateverTheTool)
{
    key(Qt::Key_R);
    choose(w.Image17); // "S"
    drag({2, 2}, {5, 5});
    // One mouse where its slot says, no frame of mice, no frame of anything.
    EXPECT_EQ(occurrences('S'), 1);
    // Figurplatz holds pixels, so dividing by 20 gives the cell to look at.
    const QPoint place(w.Figurplatz[1].x / 20, w.Figurplatz[1].y / 20);
    EXPECT_EQ(cellAt(place.x(), place.y()), 'S');
    // A new level has 33 by 24 floor cells inside its wall, and the single figure takes one of
    // them: 791 are left.
    EXPECT_EQ(occurrences('0'), 33 * 24 - 1);
    // The right button still paints floor.
    click(Qt::RightButton, place.x(), place.y());
    EXPECT_EQ(occurrences('S'), 0);
}

TEST_F(Tools, StatusBarNamesCellToolPointsAndChanges)
{
    moveTo(centre(11, 0));
    EXPECT_EQ(w.statusLine->cell->text(), QStringLiteral("Spalte 12, Zeile 1: „1“ Wand"));
    EXPECT_EQ(w.statusLine->tool->text(), QStringLiteral("Stift: Wand (1)"));
    EXPECT_EQ(w.statusLine->points->text(), QStringLiteral("Käse: 0"));
    EXPECT_TRUE(w.statusLine->modified->text().isEmpty());

    key(Qt::Key_L);
    choose(w.imagex);
    EXPECT_EQ(w.statusLine->tool->text(), QStringLiteral("Linie: Käse (_)"));
    drag({1, 1}, {4, 1});
    EXPECT_EQ(w.statusLine->points->text(), QStringLiteral("Käse: 4"));
    EXPECT_EQ(w.statusLine->modified->text(), QStringLiteral("geändert"));
    // The drag ended on cell (4, 1), so the text names that place and already shows the newly laid
    // byte.
    EXPECT_EQ(w.statusLine->cell->text(), QStringLiteral("Spalte 5, Zeile 2: „_“ Käse"));
    w.undo();
    EXPECT_EQ(w.statusLine->points->text(), QStringLiteral("Käse: 0"));
    // Undoing back to the starting text also takes back the changed mark.
    EXPECT_TRUE(w.statusLine->modified->text().isEmpty());
}

TEST_F(Tools, TooltipsNameEveryEntryAndTool)
{
    EXPECT_EQ(w.Image11->toolTip(), QStringLiteral("Hebel blau (W)"));
    EXPECT_EQ(w.Image6->toolTip(), QStringLiteral("Wand (1)"));
    EXPECT_EQ(w.imagex->toolTip(), QStringLiteral("Käse (_)"));
    // Walks through the children instead of a fixed list, so an entry added later without a
    // tooltip fails here.
    for (ToolImage *entry : w.palette->findChildren<ToolImage *>())
        EXPECT_FALSE(entry->toolTip().isEmpty()) << entry->objectName().toStdString();
    for (QToolButton *button : w.toolRow->findChildren<QToolButton *>())
        EXPECT_FALSE(button->toolTip().isEmpty()) << button->objectName().toStdString();
    choose(w.Image21);
    // Image9 shows the current selection, so its tooltip has to change with the choice.
    EXPECT_EQ(w.Image9->toolTip(), QStringLiteral("Katze V (V)"));
}

TEST_F(Tools, EveryControlStandsWholeAndTheStatusBarAddsItsHeight)
{
    const QRect client = w.centralWidget()->rect();
    for (QWidget *child : w.centralWidget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (child->isVisible() && child != w.paintbox1) {
            EXPECT_TRUE(client.contains(child->geometry())) << child->objectName().toStdString();
        }
    EXPECT_EQ(w.Button2->geometry(), QRect(704, 520, 89, 25));
    EXPECT_EQ(w.statusLine->height(), StatusLine::kHeight);
    // QRect::bottom() is the last row inside the rectangle, hence the 1 to reach the row where the
    // status line starts.
    EXPECT_EQ(w.statusLine->geometry().top(), w.centralWidget()->geometry().bottom() + 1);
    EXPECT_EQ(w.height(), w.menuBar()->height() + client.height() + StatusLine::kHeight);
}

TEST_F(Tools, FileKeys)
{
    EXPECT_EQ(w.Neu1->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
    EXPECT_EQ(w.Laden1->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    EXPECT_EQ(w.Speichern1->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    dialogs.saveAnswers.push_back(dir.filePath(QStringLiteral("maze")));
    key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    // The answer "maze" has no ending; the window adds ".lei".
    EXPECT_EQ(w.currentFile(), dir.filePath(QStringLiteral("maze.lei")));
}

TEST_F(Tools, RecentFilesReopenAndAVanishedOneIsNamedAndDropped)
{
    const QString kept = dir.filePath(QStringLiteral("kept.lei"));
    const QString gone = dir.filePath(QStringLiteral("gone.lei"));
    ASSERT_TRUE(toolkit::writeLevelFile(kept, toolkit::Lines({"111", "1S1", "111"})));
    ASSERT_TRUE(toolkit::writeLevelFile(gone, toolkit::Lines({"1111", "1T_1", "1111"})));
    // One answer for each of the two triggers below. The file opened last is listed first, so gone
    // comes before kept.
    dialogs.openAnswers = {kept, gone};
    w.Laden1->trigger();
    w.Laden1->trigger();
    // The menu is not opened here, so its entries are rebuilt by a direct call.
    w.recentMenu->updateEntries();
    QStringList entries;
    for (const QAction *a : w.recentMenu->actions())
        entries << a->text();
    EXPECT_EQ(entries, QStringList({QStringLiteral("&1 gone.lei (%1)").arg(QDir::toNativeSeparators(dir.path())),
                                    QStringLiteral("&2 kept.lei (%1)").arg(QDir::toNativeSeparators(dir.path()))}));

    ASSERT_TRUE(QFile::remove(gone));
    // The entries were built before the file was removed, so the first one still points to it.
    w.recentMenu->actions().at(0)->trigger();
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(QDir::toNativeSeparators(gone)));
    EXPECT_EQ(w.recentMenu->files().files(), QStringList{kept});
    // This is the text of the removed file, loaded earlier: a failed reopening must not replace
    // it.
    EXPECT_EQ(w.levelText().at(1), QByteArray("1T_1")) << "the level stays";

    w.recentMenu->updateEntries();
    // With the missing file dropped, kept has moved up to the first place.
    w.recentMenu->actions().at(0)->trigger();
    EXPECT_EQ(w.currentFile(), kept);
    EXPECT_EQ(w.levelText().at(1), QByteArray("1S1"));
}

} // namespace
