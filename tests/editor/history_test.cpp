/*
 * Follows undo and redo through painting, placing figures, loading, new levels, the text view and
 * saving. The helpers drive the window with mouse strokes, keys and queued dialog answers; the
 * tests then step back and forth and compare text, picture, figure places and file name. A step
 * has to bring these back together, since the changed mark and the next save depend on both the
 * text and the file it belongs to. Saving is no step, but it marks the state that counts as
 * unchanged.
 */
#include "editorwindow.h"

#include "levelfiles.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QUndoStack>

namespace {

class History : public EditorWindow
{
protected:
    // One left-button stroke from `from` to `to` along a line of cells.
    void stroke(QPoint from, QPoint to)
    {
        press(Qt::LeftButton, centre(from.x(), from.y()));
        // Moves to the right only and stays on the line of `from`; a `to` further left gives no
        // moves at all. From 3 to 7 the press takes column 3 and the moves take 4 to 7.
        for (int c = from.x() + 1; c <= to.x(); ++c)
            moveTo(centre(c, from.y()));
        release(Qt::LeftButton, centre(to.x(), to.y()));
    }
    QString path(const QString &name) const { return dir.filePath(name); }
    void write(const QString &name, const QByteArray &bytes)
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    void load(const QString &name)
    {
        dialogs.openAnswers.push_back(path(name));
        w.Laden1Click();
    }
    // The timer is set before the text view opens, because the click handler returns only once the
    // view is closed. The lambda then runs inside the open view, replaces the text and presses its
    // button.
    void typeInTextView(const QString &text)
    {
        QTimer::singleShot(0, w.Form2, [this, text] {
            w.Form2->textView->setPlainText(text);
            QTest::mouseClick(w.Form2->Button1, Qt::LeftButton);
        });
        w.TextAnzeige1Click();
    }
    // Shortcuts reach only the active window, so the key waits until the window has become active.
    void key(QKeySequence sequence)
    {
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        QTest::keySequence(&w, sequence);
    }

    QTemporaryDir dir;
};

TEST_F(History, AStrokeIsUndoneAndRedoneAsOneStep)
{
    const toolkit::Lines start = w.levelText();
    choose(w.Image1); // "2"
    stroke({3, 10}, {7, 10});
    const toolkit::Lines afterFirst = w.levelText();
    stroke({3, 12}, {5, 12});

    key(QKeySequence(QStringLiteral("Ctrl+Z")));
    EXPECT_EQ(w.levelText(), afterFirst);
    EXPECT_EQ(shownAt(4, 12), kFloor);
    EXPECT_EQ(shownAt(4, 10), kBlue);

    key(QKeySequence(QStringLiteral("Ctrl+Z")));
    EXPECT_EQ(w.levelText().toBytes(), start.toBytes());
    for (int column = 3; column <= 7; ++column)
        EXPECT_EQ(shownAt(column, 10), kFloor) << column;
    // Two strokes of five and three cells, and after two undos nothing is left: one step a stroke,
    // not one a cell.
    EXPECT_FALSE(w.undoAction->isEnabled());

    key(QKeySequence(QStringLiteral("Ctrl+Y")));
    EXPECT_EQ(w.levelText(), afterFirst);
    key(QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
    EXPECT_EQ(w.levelText().at(12), floorLineWith({{3, '2'}, {4, '2'}, {5, '2'}}));
    EXPECT_EQ(shownAt(5, 12), kBlue);
    EXPECT_FALSE(w.redoAction->isEnabled());
}

TEST_F(History, BothButtonsOfOneStrokeAreOneStep)
{
    choose(w.Image1);
    press(Qt::LeftButton, centre(4, 4));
    press(Qt::MiddleButton, centre(4, 4));
    moveTo(centre(5, 4));
    release(Qt::LeftButton, centre(5, 4));
    moveTo(centre(6, 4)); // the middle button is still down: the same stroke
    release(Qt::MiddleButton, centre(6, 4));
    ASSERT_EQ(w.levelText().at(4), floorLineWith({{4, '1'}, {5, '1'}, {6, '1'}}));
    click(Qt::MiddleButton, 4, 6);

    w.undo();
    EXPECT_EQ(w.levelText().at(6), floorLineWith({}));
    EXPECT_EQ(w.levelText().at(4), floorLineWith({{4, '1'}, {5, '1'}, {6, '1'}}));
    w.undo();
    EXPECT_EQ(w.levelText(), levelfiles::newLevel());
    EXPECT_FALSE(w.undoAction->isEnabled());
}

// Both clicks paint what the cell already holds. Recording them would offer an undo without effect
// and mark the level as changed.
TEST_F(History, AStrokeThatChangesNothingIsNoStep)
{
    click(Qt::MiddleButton, 0, 0); // the border is wall already
    choose(w.Image7);
    click(Qt::LeftButton, 5, 5);   // and this is floor
    EXPECT_FALSE(w.undoAction->isEnabled());
    EXPECT_FALSE(w.isModified());
}

TEST_F(History, AFigureMoveIsUndoneWithBothCellsAndItsPlace)
{
    choose(w.Image17); // "S"
    click(Qt::LeftButton, 5, 3);
    click(Qt::LeftButton, 9, 7);
    ASSERT_EQ(cellAt(5, 3), '0');

    w.undo();
    EXPECT_EQ(cellAt(5, 3), 'S');
    EXPECT_EQ(cellAt(9, 7), '0');
    EXPECT_EQ(w.Figurplatz[1], (FigurePlace{100, 60, true}));
    EXPECT_EQ(shownAt(9, 7), kFloor);

    // Placed anew, the figure leaves the cell the undo gave back to it.
    click(Qt::LeftButton, 12, 12);
    EXPECT_EQ(cellAt(5, 3), '0');
    // If undo restored the text but not the place, the old "S" would stay behind and there would
    // be two.
    EXPECT_EQ(occurrences('S'), 1);
}

TEST_F(History, APlaceThatNoLetterMarksComesBackToo)
{
    choose(w.Image17);
    click(Qt::LeftButton, 5, 3);
    // The right button puts floor over the letter, so from here on the text no longer tells where
    // the figure was. Undo must therefore take the place from the step itself.
    click(Qt::RightButton, 5, 3); // erased; the place stays until a refresh
    click(Qt::LeftButton, 9, 7);

    w.undo();
    EXPECT_EQ(occurrences('S'), 0);
    // A refresh would forget the place: the level holds no "S".
    EXPECT_EQ(w.Figurplatz[1], (FigurePlace{100, 60, true}));
    w.redo();
    EXPECT_EQ(cellAt(9, 7), 'S');
    EXPECT_EQ(w.Figurplatz[1], (FigurePlace{180, 140, true}));
}

TEST_F(History, NewLoadAndTextViewAreStepsUndoneByteForByte)
{
    const QByteArray noFinalBreak = "1111\r\n1S_1\r\n1111";
    write(QStringLiteral("small.lei"), noFinalBreak);
    const toolkit::Lines start = w.levelText();

    load(QStringLiteral("small.lei"));
    typeInTextView(QStringLiteral("1111\n1_S1\n1111\n"));
    ASSERT_EQ(w.levelText().toBytes(), QByteArray("1111\r\n1_S1\r\n1111\r\n"));
    // The text view changed the loaded level, so Neu asks first; the answer lets it go on without
    // saving.
    dialogs.yesNoCancelAnswers.push_back(toolkit::Dialogs::Answer::No);
    w.Neu1Click();
    ASSERT_EQ(w.levelText(), levelfiles::newLevel());

    w.undo();
    // Typed line breaks are stored as CR LF, and the final one is kept, unlike in the loaded file,
    // whose last line had none.
    EXPECT_EQ(w.levelText().toBytes(), QByteArray("1111\r\n1_S1\r\n1111\r\n"));
    EXPECT_EQ(w.currentFile(), path("small.lei"));
    // The typed text has the "S" in column 2, hence 40; the loaded file had it in column 1, hence
    // 20 after the next undo.
    EXPECT_EQ(w.Figurplatz[1], (FigurePlace{40, 20, true}));
    EXPECT_EQ(w.paintbox1->size(), QSize(80, 60));

    w.undo();
    EXPECT_EQ(w.levelText().toBytes(), noFinalBreak);
    EXPECT_EQ(w.Figurplatz[1], (FigurePlace{20, 20, true}));

    w.undo();
    EXPECT_EQ(w.levelText(), start);
    EXPECT_TRUE(w.currentFile().isEmpty()) << "the level before the load had no file";
    EXPECT_EQ(w.paintbox1->size(), QSize(700, 520));
}

TEST_F(History, UndoingBackToTheSavedLevelClearsTheChangedMark)
{
    dialogs.saveAnswers.push_back(path("maze"));
    choose(w.Image1);
    click(Qt::LeftButton, 3, 3);
    EXPECT_TRUE(w.isModified());
    EXPECT_TRUE(w.isWindowModified());
    w.Speichern1Click();
    EXPECT_FALSE(w.isWindowModified());
    // "[*]" is Qt's placeholder for the changed mark. The title text keeps it whether or not the
    // mark is shown.
    EXPECT_EQ(w.windowTitle(), QStringLiteral("UKOS - maze.lei[*]"));

    click(Qt::LeftButton, 4, 3);
    EXPECT_TRUE(w.isWindowModified());
    w.undo();
    EXPECT_FALSE(w.isWindowModified());
    // The save was made after the first click. One undo returns to that state, a second goes past
    // it, so the level differs from its file again.
    w.undo(); // before the save: changed again
    EXPECT_TRUE(w.isWindowModified());
    w.redo();
    EXPECT_FALSE(w.isWindowModified());
}

TEST_F(History, AnUndoneLoadTakesItsFileAlong)
{
    write(QStringLiteral("a.lei"), "1111\r\n1S_1\r\n1111\r\n");
    dialogs.saveAnswers.push_back(path("mine.lei"));
    choose(w.Image1);
    click(Qt::LeftButton, 3, 3);
    w.Speichern1Click();
    load(QStringLiteral("a.lei"));

    w.undo();
    // The level gets back the name it had before the load, not just its text.
    EXPECT_EQ(w.currentFile(), path("mine.lei"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("UKOS - mine.lei[*]"));
    // Saving writes the level back to its own file, never over a.lei.
    w.Schnellspeichern1Click();
    QFile a(path("a.lei"));
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), QByteArray("1111\r\n1S_1\r\n1111\r\n"));
    EXPECT_FALSE(w.isWindowModified());
}

TEST_F(History, ASaveUnderAnotherNameIsNoStep)
{
    write(QStringLiteral("a.lei"), "1111\r\n1S_1\r\n1111\r\n");
    load(QStringLiteral("a.lei"));
    // The first click puts wall on the "S" and is saved as b.lei; the second one comes after the
    // save.
    click(Qt::MiddleButton, 1, 1);
    dialogs.saveAnswers.push_back(path("b.lei"));
    w.Speichern1Click();
    click(Qt::MiddleButton, 2, 1);

    w.undo();
    EXPECT_EQ(w.currentFile(), path("b.lei"));
    EXPECT_FALSE(w.isWindowModified());

    // Back past the load and forward again: the level is in a.lei's name,
    // but what a.lei holds is not this level.
    w.undo();
    w.undo();
    // The first redo loads a.lei again, the second puts the wall back on (1, 1). The text equals
    // what b.lei holds, yet the step carries the name a.lei, whose file still has the "S", so the
    // level counts as changed.
    w.redo();
    w.redo();
    EXPECT_EQ(w.currentFile(), path("a.lei"));
    EXPECT_TRUE(w.isWindowModified());
}

} // namespace
