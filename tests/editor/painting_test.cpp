#include "editorwindow.h"

#include "anim.h"

namespace {

const QColor kBlackMouse(0, 0, 0);

// --- Placing a figure twice: one place per figure ---------------------------

struct TwiceCase {
    const char *name;
    QPoint first;  // column, line
    QPoint second;
};

const TwiceCase kTwiceCases[] = {
    {"OtherLine", {5, 3}, {9, 7}},
    {"SameLine", {5, 3}, {20, 3}},
    {"SameLineLeftOfIt", {20, 3}, {5, 3}},
    {"SameCell", {5, 3}, {5, 3}},
};

class PlacingTwice : public EditorWindow, public ::testing::WithParamInterface<TwiceCase>
{
};

TEST_P(PlacingTwice, LeavesOneFigureAndFloorBehind)
{
    const TwiceCase c = GetParam();
    choose(w.Image17); // "S"
    click(Qt::LeftButton, c.first.x(), c.first.y());
    EXPECT_EQ(shownAt(c.first.x(), c.first.y()), kBlackMouse);
    const toolkit::Lines before = w.levelText();

    click(Qt::LeftButton, c.second.x(), c.second.y());

    EXPECT_EQ(cellAt(c.second.x(), c.second.y()), 'S');
    EXPECT_EQ(occurrences('S'), 1);
    if (c.first != c.second) {
        EXPECT_EQ(cellAt(c.first.x(), c.first.y()), '0');
        EXPECT_EQ(shownAt(c.first.x(), c.first.y()), kFloor);
    }
    EXPECT_EQ(shownAt(c.second.x(), c.second.y()), kBlackMouse);
    // Only the lines of the two cells changed.
    for (int line = 0; line < before.count(); ++line)
        if (line != c.first.y() && line != c.second.y()) {
            EXPECT_EQ(w.levelText().at(line), before.at(line)) << "line " << line;
        }
    EXPECT_EQ(w.Figurplatz[1].x, c.second.x() * 20);
    EXPECT_EQ(w.Figurplatz[1].y, c.second.y() * 20);
    EXPECT_TRUE(w.Figurplatz[1].gesetzt);
}

INSTANTIATE_TEST_SUITE_P(Figure, PlacingTwice, ::testing::ValuesIn(kTwiceCases),
                         [](const auto &info) { return std::string(info.param.name); });

// --- Figures, places and the refresh -----------------------------------------

using Figures = EditorWindow;

TEST_F(Figures, PreviousCellBecomesFloorEvenOverAWallPaintedSince)
{
    choose(w.Image17);
    click(Qt::LeftButton, 4, 4);
    choose(w.Image6); // wall "1"
    click(Qt::LeftButton, 4, 4);
    ASSERT_EQ(cellAt(4, 4), '1');
    choose(w.Image17);
    click(Qt::LeftButton, 8, 8);
    EXPECT_EQ(cellAt(4, 4), '0');
    EXPECT_EQ(cellAt(8, 8), 'S');
}

TEST_F(Figures, RefreshWithoutTheLetterForgetsTheOldPlace)
{
    choose(w.Image17);
    click(Qt::LeftButton, 4, 4);
    // The letter is gone from the text, as the text view can do it.
    w.Form2->Memo1->setLine(4, floorLineWith({{4, '2'}}));
    w.Aktualisieren();
    EXPECT_FALSE(w.Figurplatz[1].gesetzt);

    click(Qt::LeftButton, 8, 8);
    EXPECT_EQ(cellAt(4, 4), '2');
    EXPECT_EQ(cellAt(8, 8), 'S');
}

TEST_F(Figures, RefreshLearnsEveryFigureFromTheEngine)
{
    // Every start letter once; the slot of each tool follows its figure.
    std::vector<QByteArray> lines(w.levelText().all());
    lines[2] = floorLineWith({{1, 'S'}, {2, 'T'}, {3, 'U'}, {4, 'V'}, {5, 'W'}, {6, 'X'},
                              {7, 'Y'}, {8, 'Z'}, {9, 'A'}, {10, 'B'}, {11, 'C'}, {12, 'D'}});
    setLevel(lines);
    const int places[] = {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13};
    for (int i = 0; i < 12; ++i) {
        EXPECT_TRUE(w.Figurplatz[places[i]].gesetzt) << "slot " << places[i];
        EXPECT_EQ(w.Figurplatz[places[i]].x, (i + 1) * 20) << "slot " << places[i];
        EXPECT_EQ(w.Figurplatz[places[i]].y, 40) << "slot " << places[i];
    }
    EXPECT_FALSE(w.Figurplatz[5].gesetzt);
    // The yellow block placed anew takes its letter from (9, 2).
    choose(w.Image14);
    click(Qt::LeftButton, 10, 10);
    EXPECT_EQ(w.levelText().at(2), QByteArray(lines[2]).replace(9, 1, "0"));
    EXPECT_EQ(cellAt(10, 10), 'A');
}

TEST_F(Figures, LetterTypedTwiceMovesOnlyTheOccurrenceTheEngineChose)
{
    choose(w.Image17);
    // Typed into the text view: "S" at (3, 5) and (12, 2); the engine scans
    // column by column, so the figure stands on the later column.
    QTimer::singleShot(0, w.Form2, [this] {
        QString text = w.Form2->textView->toPlainText();
        QStringList lines = text.split(QLatin1Char('\n'));
        lines[5][3] = QLatin1Char('S');
        lines[2][12] = QLatin1Char('S');
        w.Form2->textView->setPlainText(lines.join(QLatin1Char('\n')));
        QTest::mouseClick(w.Form2->Button1, Qt::LeftButton);
    });
    w.TextAnzeige1Click();
    ASSERT_EQ(occurrences('S'), 2);
    EXPECT_EQ(w.Figurplatz[1].x, 12 * 20);
    EXPECT_EQ(w.Figurplatz[1].y, 2 * 20);

    click(Qt::LeftButton, 20, 20);
    EXPECT_EQ(cellAt(12, 2), '0');
    EXPECT_EQ(cellAt(3, 5), 'S');
    EXPECT_EQ(cellAt(20, 20), 'S');
}

TEST_F(Figures, PointsAndOtherButtonsLeaveTheSlotsAlone)
{
    choose(w.Image17);
    click(Qt::LeftButton, 6, 6);
    const auto places = w.Figurplatz;

    click(Qt::RightButton, 6, 6); // erases the mouse
    click(Qt::MiddleButton, 7, 6);
    choose(w.imagex);
    click(Qt::LeftButton, 8, 6);
    click(Qt::LeftButton, 9, 6);

    EXPECT_EQ(w.levelText().at(6), floorLineWith({{7, '1'}, {8, '_'}, {9, '_'}}));
    EXPECT_EQ(occurrences('_'), 2); // points have no limit and no place to keep
    for (size_t k = 0; k < places.size(); ++k) {
        EXPECT_EQ(w.Figurplatz[k].x, places[k].x) << k;
        EXPECT_EQ(w.Figurplatz[k].y, places[k].y) << k;
        EXPECT_EQ(w.Figurplatz[k].gesetzt, places[k].gesetzt) << k;
    }
}

TEST_F(Figures, ClickPlacesAtOnceButADraggedFigureHoldsFor200Milliseconds)
{
    choose(w.Image18); // "T"
    clock.set(1000);
    press(Qt::LeftButton, centre(5, 5));
    EXPECT_EQ(cellAt(5, 5), 'T');

    // The first move is long past the last drag placement (none yet).
    moveTo(centre(6, 5));
    EXPECT_EQ(cellAt(6, 5), 'T');
    clock.set(1200);
    moveTo(centre(7, 5));
    EXPECT_EQ(cellAt(6, 5), 'T') << "200 ms are not more than 200 ms";
    clock.set(1201);
    moveTo(centre(8, 5));
    EXPECT_EQ(cellAt(8, 5), 'T');
    EXPECT_EQ(w.levelText().at(5), floorLineWith({{8, 'T'}}));
    release(Qt::LeftButton, centre(8, 5));
    EXPECT_EQ(occurrences('T'), 1);

    // Moves without a button renew the hold, yet a click places at once ...
    clock.set(2000);
    moveTo(centre(9, 9));
    clock.set(2050);
    press(Qt::LeftButton, centre(10, 10));
    EXPECT_EQ(cellAt(10, 10), 'T');
    // ... and the drag that follows waits for the hold the bare move began.
    clock.set(2150);
    moveTo(centre(11, 10));
    EXPECT_EQ(cellAt(10, 10), 'T');
    clock.set(2201);
    moveTo(centre(12, 10));
    EXPECT_EQ(cellAt(12, 10), 'T');
    EXPECT_EQ(occurrences('T'), 1);
}

// --- Tiles, buttons and the edge of the playfield ---------------------------

using Painting = EditorWindow;

TEST_F(Painting, TileToolPaintsTextAndScreenOnEveryMove)
{
    choose(w.Image1); // "2", light blue
    EXPECT_EQ(w.Image9->Tag, 2);
    EXPECT_FALSE(w.FigurWerkzeug);
    press(Qt::LeftButton, centre(3, 10));
    for (int column = 4; column <= 7; ++column)
        moveTo(centre(column, 10));
    release(Qt::LeftButton, centre(7, 10));

    EXPECT_EQ(w.levelText().at(10), floorLineWith({{3, '2'}, {4, '2'}, {5, '2'}, {6, '2'}, {7, '2'}}));
    for (int column = 3; column <= 7; ++column)
        EXPECT_EQ(shownAt(column, 10), kBlue) << column;
    EXPECT_EQ(shownAt(8, 10), kFloor);
    EXPECT_TRUE(w.Label2->text().isEmpty());
    EXPECT_EQ(w.MalSperre, 0);
}

TEST_F(Painting, RightButtonPaintsFloorAndMiddleButtonWall)
{
    click(Qt::MiddleButton, 2, 2);
    EXPECT_EQ(cellAt(2, 2), '1');
    EXPECT_EQ(shownAt(2, 2), kWall);
    click(Qt::RightButton, 2, 2);
    EXPECT_EQ(cellAt(2, 2), '0');
    EXPECT_EQ(shownAt(2, 2), kFloor);
}

TEST_F(Painting, LeftAndRightTogetherLeaveFloor)
{
    choose(w.Image1);
    press(Qt::LeftButton, centre(4, 4));
    EXPECT_EQ(cellAt(4, 4), '2');
    press(Qt::RightButton, centre(4, 4)); // both down: the tool, then floor
    EXPECT_EQ(cellAt(4, 4), '0');
    release(Qt::RightButton, centre(4, 4));
    release(Qt::LeftButton, centre(4, 4));
    EXPECT_EQ(shownAt(4, 4), kFloor);
}

struct EdgeCase {
    const char *name;
    QPoint at;
    bool paints;
};

const EdgeCase kEdgeCases[] = {
    {"XTwo", {2, 50}, false},      {"XThree", {3, 50}, true},
    {"YTwo", {50, 2}, false},      {"YThree", {50, 3}, true},
    {"RightEdge", {698, 50}, true}, {"PastRightEdge", {699, 50}, false},
    {"BottomEdge", {50, 518}, true}, {"PastBottomEdge", {50, 519}, false},
};

class MoveEdge : public EditorWindow, public ::testing::WithParamInterface<EdgeCase>
{
};

TEST_P(MoveEdge, DragNearTheBorderPaintsNothing)
{
    const EdgeCase c = GetParam();
    ASSERT_EQ(w.paintbox1->size(), QSize(700, 520));
    choose(w.Image1);
    press(Qt::LeftButton, centre(17, 12));
    moveTo(c.at);
    release(Qt::LeftButton, c.at);
    EXPECT_EQ(cellAt(c.at.x() / 20, c.at.y() / 20) == '2', c.paints);
}

INSTANTIATE_TEST_SUITE_P(Painting, MoveEdge, ::testing::ValuesIn(kEdgeCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(Painting, AClickHasNoBorder)
{
    choose(w.Image1);
    // The leftmost 8 pixels of the playfield lie outside the window.
    press(Qt::LeftButton, QPoint(8, 1));
    release(Qt::LeftButton, QPoint(8, 1));
    EXPECT_EQ(cellAt(0, 0), '2');
}

TEST_F(Painting, APaintWhileAnotherRunsIsDropped)
{
    w.MalSperre = 1;
    click(Qt::MiddleButton, 5, 5);
    EXPECT_EQ(cellAt(5, 5), '0');
    EXPECT_EQ(w.MalSperre, 1);
}

TEST_F(Painting, RefreshDrawsFromTheTextAlone)
{
    choose(w.Image1);
    click(Qt::LeftButton, 5, 5);
    // Changed behind the screen's back, then refreshed: the screen follows the text.
    w.Form2->Memo1->setLine(5, w.levelText().at(5).replace(5, 1, "0"));
    EXPECT_EQ(shownAt(5, 5), kBlue);
    w.Aktualisieren();
    EXPECT_EQ(shownAt(5, 5), kFloor);
    // A cell painted after the refresh does not bring back the ones before it.
    click(Qt::LeftButton, 7, 5);
    EXPECT_EQ(shownAt(7, 5), kBlue);
    EXPECT_EQ(shownAt(5, 5), kFloor);
}

// --- Cells that are not in the text -----------------------------------------

class MissingCells : public EditorWindow
{
protected:
    MissingCells()
    {
        // Line 4 ends after 10 cells, and the text has only 20 lines.
        std::vector<QByteArray> lines(w.levelText().all());
        lines[4] = "1000000000";
        lines.resize(20);
        setLevel(lines);
        before = w.levelText();
    }
    toolkit::Lines before;
};

TEST_F(MissingCells, PaintingPastTheEndOfALineWritesNothing)
{
    choose(w.Image1);
    click(Qt::LeftButton, 12, 4);
    choose(w.Image17);
    click(Qt::LeftButton, 12, 4);
    EXPECT_EQ(w.levelText(), before);
    EXPECT_FALSE(w.Figurplatz[1].gesetzt);
    EXPECT_TRUE(w.Label2->text().isEmpty());
    EXPECT_EQ(w.MalSperre, 0);
}

TEST_F(MissingCells, PaintingBelowTheLastLineWritesNothing)
{
    ASSERT_EQ(w.paintbox1->height(), 400);
    // The bottom edge itself is still taken: it lies below the last line.
    w.FeldMalen(50, 400, false, w.Image6);
    w.FeldMalen(700, 50, false, w.Image6);
    EXPECT_EQ(w.levelText(), before);
}

TEST_F(MissingCells, AFigureWhoseOldCellIsGoneIsStillPlaced)
{
    choose(w.Image17);
    click(Qt::LeftButton, 30, 6);
    // Line 6 shrinks under the figure's old place without a refresh.
    w.Form2->Memo1->setLine(6, "1000");
    const toolkit::Lines shrunk = w.levelText();
    click(Qt::LeftButton, 3, 8);
    EXPECT_EQ(cellAt(3, 8), 'S');
    for (int line = 0; line < shrunk.count(); ++line)
        if (line != 8) {
            EXPECT_EQ(w.levelText().at(line), shrunk.at(line)) << "line " << line;
        }
}

} // namespace
