/*
 * Checks painting through a LevelCanvas by reading the Memo it writes to, the figure places it
 * keeps and the CanvasChange an edit returns. Such a change lists the written cells with their
 * byte before and after, together with the places on both sides, and undo and redo need nothing
 * else. The table of figure moves runs each case forwards, back and forwards again. Later tests
 * wrap the changes in CanvasStep objects on a QUndoStack, where the stroke number decides what
 * merges, and count how often the memo announces a change.
 */
#include "canvasstep.h"
#include "levelcanvas.h"
#include "memo.h"

#include <QUndoStack>

#include <gtest/gtest.h>

#include <optional>

namespace {

using Text = std::vector<QByteArray>;

// The painting rules on the level canvas alone, without a window.
class Canvas : public ::testing::Test
{
protected:
    // Has to run before any painting that should have an effect: until setText is called the
    // canvas has nothing to write to, and its edits come back empty.
    void setLevel(const Text &lines)
    {
        memo.setLines(toolkit::Lines(lines));
        canvas.setText(&memo);
    }
    // Fills slot 1 without touching the text, so a case can make slot and text disagree. Places
    // are kept in pixels at 20 per cell: cell (3, 2) becomes 60, 40.
    void placeBefore(QPoint cell) { canvas.setPlace(1, {cell.x() * 20, cell.y() * 20, true}); }
    Text text() const { return memo.lines().all(); }

    // The canvas is handed this object's address. Declared first, the memo is destroyed after the
    // canvas that points to it.
    toolkit::Memo memo;
    LevelCanvas canvas;
};

// --- A figure: one place, the old one turns floor ---------------------------

struct PlaceCase {
    const char *name;
    Text level;
    std::optional<QPoint> placedAt; // where "S" was last put, as its slot says
    QPoint target;
    Text expected;
    std::optional<QPoint> placeAfter; // what slot 1 names afterwards
};

// The slot, not the letter in the text, decides which cell turns to floor. In
// LetterTypedTwiceOnlyTheKnownOneGoes the slot names column 3, so that "S" becomes "0" and the one
// in column 0 stays. In OldCellTurnsFloorOverAWall the slot names a cell holding "1", and that is
// overwritten with "0" all the same. A target outside the text changes neither text nor slot,
// while an old cell outside it is skipped and the new one is still written.
const PlaceCase kPlaceCases[] = {
    {"OtherLine", {"111111", "1S0001", "100001", "111111"}, QPoint(1, 1), {3, 2},
     {"111111", "100001", "100S01", "111111"}, QPoint(3, 2)},
    {"SameLineRightOfIt", {"1S0001"}, QPoint(1, 0), {4, 0}, {"1000S1"}, QPoint(4, 0)},
    {"SameLineLeftOfIt", {"1000S1"}, QPoint(4, 0), {1, 0}, {"1S0001"}, QPoint(1, 0)},
    {"SameCell", {"1S0001"}, QPoint(1, 0), {1, 0}, {"1S0001"}, QPoint(1, 0)},
    {"OldCellTurnsFloorOverAWall", {"110001", "100001"}, QPoint(1, 0), {2, 1}, {"100001", "10S001"},
     QPoint(2, 1)},
    {"NoPlaceYetResetsNothing", {"S00000"}, std::nullopt, {3, 0}, {"S00S00"}, QPoint(3, 0)},
    {"LetterTypedTwiceOnlyTheKnownOneGoes", {"S00S00", "000000"}, QPoint(3, 0), {1, 1},
     {"S00000", "0S0000"}, QPoint(1, 1)},
    {"TargetPastTheEndOfItsLine", {"S00000", "00"}, QPoint(0, 0), {3, 1}, {"S00000", "00"}, QPoint(0, 0)},
    {"TargetBelowTheLastLine", {"S00000"}, QPoint(0, 0), {0, 1}, {"S00000"}, QPoint(0, 0)},
    {"OldCellNoLongerInTheText", {"000000", "00"}, QPoint(4, 1), {1, 0}, {"0S0000", "00"}, QPoint(1, 0)},
};

class PlacingAFigure : public Canvas, public ::testing::WithParamInterface<PlaceCase>
{
};

// A change must be enough by itself to go both ways, so text and places are compared after the
// edit, after undo and after redo.
TEST_P(PlacingAFigure, KeepsOnePlaceAndUndoesByteForByte)
{
    const PlaceCase &c = GetParam();
    setLevel(c.level);
    if (c.placedAt)
        placeBefore(*c.placedAt);
    const FigurePlaces before = canvas.places();

    const CanvasChange change = canvas.placeFigure(c.target, 1, 'S');

    EXPECT_EQ(text(), c.expected);
    EXPECT_EQ(canvas.places()[1].gesetzt, c.placeAfter.has_value());
    if (c.placeAfter) {
        EXPECT_EQ(canvas.places()[1], (FigurePlace{c.placeAfter->x() * 20, c.placeAfter->y() * 20, true}));
    }
    EXPECT_EQ(change.placesBefore, before);
    EXPECT_EQ(change.placesAfter, canvas.places());
    // The change reports every cell it wrote, the new one last.
    EXPECT_EQ(change.changesText(), c.expected != c.level);
    if (canvas.contains(c.target)) {
        ASSERT_FALSE(change.cells.empty());
        EXPECT_EQ(change.cells.back().cell, c.target);
        EXPECT_EQ(change.cells.back().after, 'S');
    } else {
        EXPECT_TRUE(change.cells.empty());
    }

    canvas.undo(change);
    EXPECT_EQ(text(), c.level);
    EXPECT_EQ(canvas.places(), before);
    canvas.redo(change);
    EXPECT_EQ(text(), c.expected);
    EXPECT_EQ(canvas.places(), change.placesAfter);
}

INSTANTIATE_TEST_SUITE_P(Canvas, PlacingAFigure, ::testing::ValuesIn(kPlaceCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Only the slot that is moved gives up its old cell. The second "S" clears column 0 and lands in
// column 2, while "D" in slot 13 stays in column 1, at pixel 20.
TEST_F(Canvas, FiguresKeepTheirOwnSlots)
{
    setLevel({"000000"});
    canvas.placeFigure({0, 0}, 1, 'S');
    canvas.placeFigure({1, 0}, 13, 'D');
    canvas.placeFigure({2, 0}, 1, 'S');
    EXPECT_EQ(text(), Text({"0DS000"}));
    EXPECT_EQ(canvas.places()[13], (FigurePlace{20, 0, true}));
}

// Slot 0 records no place, so the second point has no old cell to clear and its change lists a
// single cell. The place of slot 1, set beforehand, must survive both calls.
TEST_F(Canvas, PointsHaveNoPlaceAndNoLimit)
{
    setLevel({"000000"});
    placeBefore({5, 0});
    const FigurePlaces places = canvas.places();
    canvas.placeFigure({1, 0}, 0, '_');
    const CanvasChange second = canvas.placeFigure({2, 0}, 0, '_');
    EXPECT_EQ(text(), Text({"0__000"}));
    EXPECT_EQ(canvas.places(), places);
    EXPECT_EQ(second.cells, (std::vector<CellEdit>{{{2, 0}, '0', '_'}}));
}

// --- Tiles ------------------------------------------------------------------

TEST_F(Canvas, TilesWriteOnlyCellsInTheTextAndLeaveThePlaces)
{
    // A row of cells across a short line: only the cells that exist are written.
    setLevel({"S00000", "000", "000000"});
    placeBefore({0, 0});
    const FigurePlaces places = canvas.places();
    const CanvasChange change = canvas.paintTiles({{0, 0}, {1, 1}, {4, 1}, {2, 2}, {2, 3}}, '1');
    EXPECT_EQ(text(), Text({"100000", "010", "001000"}));
    EXPECT_EQ(change.cells, (std::vector<CellEdit>{{{0, 0}, 'S', '1'}, {{1, 1}, '0', '1'}, {{2, 2}, '0', '1'}}));
    // Erasing a figure leaves its slot pointing at the erased cell.
    EXPECT_EQ(canvas.places(), places);
}

// Being listed and changing the text are separate facts: a cell whose byte is the same before and
// after still counts as an entry.
TEST_F(Canvas, ATileOverItsOwnByteIsListedButChangesNothing)
{
    setLevel({"111111"});
    const CanvasChange change = canvas.paintTile({2, 0}, '1');
    EXPECT_EQ(change.cells.size(), 1u);
    EXPECT_FALSE(change.changesText());
}

TEST_F(Canvas, WithoutATextNothingIsPainted)
{
    EXPECT_TRUE(canvas.paintTile({0, 0}, '1').cells.empty());
    EXPECT_TRUE(canvas.placeFigure({0, 0}, 1, 'S').cells.empty());
    EXPECT_FALSE(canvas.places()[1].gesetzt);
}

// --- One step of the history each ------------------------------------------

TEST_F(Canvas, AStrokeIsOneStepAndOneThatPutsEverythingBackIsNone)
{
    setLevel({"000000", "000000"});
    QUndoStack history;
    auto paint = [&](QPoint cell, char tile, int stroke) {
        // The tile is painted before the step exists. QUndoStack::push then calls redo() at once,
        // on a text that already holds the change, and takes ownership of the step.
        history.push(new CanvasStep(canvas, canvas.paintTile(cell, tile), stroke));
    };
    paint({1, 0}, '2', 1);
    paint({2, 0}, '2', 1);
    paint({1, 1}, '3', 2);
    // Three paints make two steps because the first two share stroke 1. The first undo therefore
    // takes back only the "3", the second both "2" cells together.
    ASSERT_EQ(history.count(), 2);

    history.undo();
    EXPECT_EQ(text(), Text({"022000", "000000"}));
    history.undo();
    EXPECT_EQ(text(), Text({"000000", "000000"}));
    history.redo();
    history.redo();
    EXPECT_EQ(text(), Text({"022000", "030000"}));

    // Painted and painted back within one stroke: no step is left of it.
    paint({4, 1}, '5', 3);
    // The merged stroke would lead from "0" over "5" back to "0", so the count stays at the two
    // steps from before.
    paint({4, 1}, '0', 3);
    EXPECT_EQ(history.count(), 2);
}

TEST_F(Canvas, UndoingAFigureMovePutsBackBothCellsAndThePlace)
{
    setLevel({"000000", "000000"});
    QUndoStack history;
    history.push(new CanvasStep(canvas, canvas.placeFigure({1, 0}, 1, 'S'), 0));
    // Both pushes carry stroke 0 and still stay separate steps: one undo takes back just the
    // second move.
    history.push(new CanvasStep(canvas, canvas.placeFigure({4, 1}, 1, 'S'), 0));
    history.undo();
    EXPECT_EQ(text(), Text({"0S0000", "000000"}));
    EXPECT_EQ(canvas.places()[1], (FigurePlace{20, 0, true}));
    history.redo();
    EXPECT_EQ(text(), Text({"000000", "0000S0"}));
    EXPECT_EQ(canvas.places()[1], (FigurePlace{80, 20, true}));
}

// Whoever follows the text (the status bar counts the cheese) hears of a
// change once, however many cells it wrote: a fill over a large level would
// otherwise count the whole level for every cell.
TEST_F(Canvas, AChangeOfManyCellsIsAnnouncedOnce)
{
    setLevel(Text(4, "000000"));
    int announced = 0;
    QObject::connect(&memo, &toolkit::Memo::changed, [&announced] { ++announced; });
    std::vector<QPoint> block;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            block.push_back({x, y});

    const CanvasChange change = canvas.paintTiles(block, '1');
    EXPECT_EQ(announced, 1);
    canvas.undo(change);
    EXPECT_EQ(announced, 2);
    canvas.redo(change);
    EXPECT_EQ(announced, 3);
    canvas.placeFigure({2, 2}, 1, 'S');
    EXPECT_EQ(announced, 4);
    // Both cells already hold "1", so the memo must stay silent and the count remains 4.
    canvas.paintTiles({{0, 0}, {5, 3}}, '1'); // writes nothing new
    EXPECT_EQ(announced, 4);
    EXPECT_EQ(text(), Text({"111111", "111111", "11S111", "111111"}));
}

} // namespace
