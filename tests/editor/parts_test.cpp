// Parts of a level without a window: the part's text in and out, flips and
// turns, and the document's part operations (copy, cut, paste, move, turn,
// mirrored painting) with the figures in them; then the selection tool and
// the brush on a document, as the window hands them the mouse.
#include "cast.h"
#include "levelcheck.h"
#include "leveldocument.h"
#include "levelpart.h"
#include "memo.h"
#include "partedits.h"
#include "toolset.h"

#include <QUndoStack>

#include <gtest/gtest.h>

namespace {

using Text = std::vector<QByteArray>;
using partedits::Turn;

// The rows one after another, as a failure shows them.
std::string shown(const Text &rows)
{
    // Every row is closed with a slash, so {"12", "21"} reads 12/21/ and a difference between two
    // levels shows up on a single line.
    std::string all;
    for (const QByteArray &row : rows)
        all += row.toStdString() + '/';
    return all;
}

// ---- A part as text ----

TEST(LevelPartText, ALevelTextRoundTripsWithHolesAsSpaces)
{
    const LevelPart part(Text{"1S_", "0 7"});
    EXPECT_EQ(part.toText(), QStringLiteral("1S_\n0 7\n"));
    // The second argument receives the reason for a refusal; null is passed here because none is
    // expected.
    const std::optional<LevelPart> back = LevelPart::fromText(part.toText(), nullptr);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, part);
    // The space in the second row is a hole and not a cell: the region has all of row 0 but just
    // columns 0 and 2 of row 1.
    EXPECT_EQ(back->region(), QRegion(0, 0, 3, 1) + QRegion(0, 1, 1, 1) + QRegion(2, 1, 1, 1));
}

struct TextCase {
    const char *name;
    const char *text;
    Text rows;            // empty: refused
    const char *because;  // a piece of the refusal
};

const TextCase kTexts[] = {
    {"WindowsLineEnds", "111\r\n1S1\r\n", {"111", "1S1"}, ""},
    {"ShortRowsGetHoles", "1111\n1\n", {"1111", "1   "}, ""},
    {"TrailingSpaceAndEmptyRowsSayNothing", "12  \n21\n\n\n", {"12", "21"}, ""},
    {"LeadingHolesStay", "  1\n", {"  1"}, ""},
    {"AByteOrderMarkFirst", "\xEF\xBB\xBF" "12\n", {"12"}, ""},
    {"AQuestionMark", "11\n1?\n", {}, "„?“ in Zeile 2, Spalte 2"},
    {"ATab", "1\t1", {}, "„Tab“ in Zeile 1, Spalte 2"},
    {"AnUmlaut", "1ä", {}, "„ä“ in Zeile 1, Spalte 2"},
    {"Prose", "Hallo, Welt!", {}, "„,“ in Zeile 1, Spalte 6"},
    {"Nothing", "", {}, "kein Zeichen eines Levels"},
    {"OnlySpaces", "   \n  ", {}, "kein Zeichen eines Levels"},
};

class PartFromText : public ::testing::TestWithParam<TextCase>
{
};

TEST_P(PartFromText, TakesLevelTextAndRefusesTheRestSayingWhy)
{
    const TextCase &c = GetParam();
    QString why;
    const std::optional<LevelPart> part = LevelPart::fromText(QString::fromUtf8(c.text), &why);
    // A case without rows expects a refusal, and just these cases look at the piece of the
    // message. The early return matters, as there is no part to read the rows from.
    if (c.rows.empty()) {
        EXPECT_FALSE(part);
        EXPECT_TRUE(why.contains(QString::fromUtf8(c.because))) << why.toStdString();
        return;
    }
    ASSERT_TRUE(part) << why.toStdString();
    EXPECT_EQ(part->rows(), c.rows);
}

INSTANTIATE_TEST_SUITE_P(LevelPart, PartFromText, ::testing::ValuesIn(kTexts),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(LevelPartText, APartBeyondTheSizeBoundIsRefused)
{
    QString why;
    // The bound is inclusive: a row of 201 cells is refused and the message gives that width,
    // while the same row with 200 cells is taken.
    EXPECT_FALSE(LevelPart::fromText(QString(201, QLatin1Char('1')), &why));
    EXPECT_TRUE(why.contains(QStringLiteral("201"))) << why.toStdString();
    EXPECT_TRUE(LevelPart::fromText(QString(200, QLatin1Char('1')), &why));
}

struct TurnCase {
    const char *name;
    Turn how;
    Text expected;
};

// "1S_" over "0 7": a hole and a figure go along.
const TurnCase kTurns[] = {
    {"LeftRight", Turn::LeftRight, {"_S1", "7 0"}},
    {"TopBottom", Turn::TopBottom, {"0 7", "1S_"}},
    {"Clockwise", Turn::Clockwise, {"01", " S", "7_"}},
    {"Anticlockwise", Turn::Anticlockwise, {"_7", "S ", "10"}},
};

class PartTurn : public ::testing::TestWithParam<TurnCase>
{
};

// Clockwise, a column read from the bottom up becomes a row: column 0 of "1S_" over "0 7" gives
// "01", column 1 gives " S" and column 2 "7_".
TEST_P(PartTurn, MovesEveryCellAndFourTimesComesBack)
{
    const TurnCase &c = GetParam();
    const LevelPart part(Text{"1S_", "0 7"});
    const LevelPart once = partedits::turned(part, c.how);
    EXPECT_EQ(once.rows(), c.expected);
    LevelPart four = part;
    // Four rounds suit both kinds of turn, since a flip is undone after two and a quarter turn
    // after four.
    for (int i = 0; i < 4; ++i)
        four = partedits::turned(four, c.how);
    EXPECT_EQ(four, part);
}

INSTANTIATE_TEST_SUITE_P(LevelPart, PartTurn, ::testing::ValuesIn(kTurns),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- The document's part operations ----

// A level of 7 columns: the black mouse at (1, 1), the grey one at (4, 2).
const Text kLevel{
    "1111111",
    "1S0_001",
    "1020T01",
    "1000001",
    "1111111",
};

class PartDocument : public ::testing::Test
{
protected:
    void setLevel(const Text &lines)
    {
        doc.memo()->setLines(toolkit::Lines(lines));
        // As the window's refresh learns them: each figure on its letter.
        for (const cast::Figure &f : cast::kFigures) {
            // A letter that is missing from the level yields no cell; its figure then gets the
            // place (0, 0) with gesetzt false, which clears what an earlier level may have left
            // there.
            const std::optional<level::Cell> at = levelcheck::startCell(doc.text(), f.letter);
            doc.canvas().setPlace(f.paletteSlot, {at ? at->column * 20 : 0, at ? at->line * 20 : 0, bool(at)});
        }
        // Setting up must not count as an edit, because expectOneStepBackTo demands exactly one
        // step on the stack.
        doc.undoStack()->clear();
    }
    Text text() const { return doc.text().all(); }
    // The letter must belong to a figure of the cast, since the result of the lookup is
    // dereferenced without a test.
    FigurePlace place(char letter) const { return doc.canvas().places()[size_t(cast::byLetter(letter)->paletteSlot)]; }
    static FigurePlace at(int column, int line) { return {column * 20, line * 20, true}; }
    // One step, and undoing it gives the level back.
    void expectOneStepBackTo(const Text &before)
    {
        // The count is checked before the undo; an operation split into several steps would
        // otherwise go unnoticed whenever its last step alone restored the text.
        EXPECT_EQ(doc.undoStack()->count(), 1);
        doc.undo();
        EXPECT_EQ(text(), before);
    }

    LevelDocument doc;
};

struct EditCase {
    const char *name;
    QRegion selection;
    std::function<void(LevelDocument &)> edit;
    Text expected;
    char figure;           // a figure whose place is checked
    FigurePlace placeAfter;
    QRegion selectionAfter;
};

// A figure that vanishes keeps its old coordinates and loses gesetzt, as in {20, 20, false} after
// the cut. For the clockwise turn, "S0_" over "020" becomes "0S", "20", "0_" from the same corner
// (1, 1), and the column left free turns to floor, so the mouse ends at (2, 1), or (40, 20) in
// pixels. In the case mirrored both ways the part "S2" gives three more cells of "2" but no second
// "S": the cells where its images would fall keep their content.
const EditCase kEdits[] = {
    {"CutLeavesFloorAndTheFigureLosesItsPlace", QRegion(1, 1, 3, 2), partedits::erase,
     {"1111111", "1000001", "1000T01", "1000001", "1111111"}, 'S', {20, 20, false}, QRegion(1, 1, 3, 2)},
    {"PasteMovesTheFigureInThePart", {},
     [](LevelDocument &d) { partedits::lay(d, {4, 3}, LevelPart(Text{"2S"})); },
     {"1111111", "100_001", "1020T01", "10002S1", "1111111"}, 'S', {100, 60, true}, {}},
    {"PasteOverTheFigureItselfLeavesNoFloorBehind", {},
     [](LevelDocument &d) { partedits::lay(d, {0, 0}, LevelPart(Text{"22", "2S"})); },
     {"2211111", "2S0_001", "1020T01", "1000001", "1111111"}, 'S', {20, 20, true}, {}},
    {"PasteAtTheTopLeftPastTheBorder", {},
     [](LevelDocument &d) { partedits::lay(d, {-1, -1}, LevelPart(Text{"33", "37"})); },
     {"7111111", "1S0_001", "1020T01", "1000001", "1111111"}, 'S', {20, 20, true}, {}},
    {"PasteAtTheBottomRightPastTheBorder", {},
     [](LevelDocument &d) { partedits::lay(d, {6, 4}, LevelPart(Text{"7 ", "33"})); },
     {"1111111", "1S0_001", "1020T01", "1000001", "1111117"}, 'S', {20, 20, true}, {}},
    {"HolesLeaveTheLevel", {},
     [](LevelDocument &d) { partedits::lay(d, {1, 1}, LevelPart(Text{" 5 ", "5 5"})); },
     {"1111111", "1S5_001", "1525T01", "1000001", "1111111"}, 'S', {20, 20, true}, {}},
    {"MoveTakesTheFigureAndOverwritesAnother", QRegion(1, 1, 2, 2),
     [](LevelDocument &d) { partedits::move(d, {3, 0}); },
     {"1111111", "100_S01", "1000021", "1000001", "1111111"}, 'T', {80, 40, false}, QRegion(4, 1, 2, 2)},
    {"MoveOntoItselfOverlapping", QRegion(1, 1, 3, 1),
     [](LevelDocument &d) { partedits::move(d, {1, 0}); },
     {"1111111", "10S0_01", "1020T01", "1000001", "1111111"}, 'S', {40, 20, true}, QRegion(2, 1, 3, 1)},
    {"MovePastTheBorderLosesWhatFallsOff", QRegion(4, 2, 2, 1),
     [](LevelDocument &d) { partedits::move(d, {2, 0}); },
     {"1111111", "1S0_001", "102000T", "1000001", "1111111"}, 'T', {120, 40, true}, QRegion(6, 2, 1, 1)},
    {"TurnKeepsTheMiddleAndCarriesTheFigure", QRegion(1, 1, 3, 2),
     [](LevelDocument &d) { partedits::turnSelection(d, Turn::Clockwise); },
     {"1111111", "10S0001", "1200T01", "10_0001", "1111111"}, 'S', {40, 20, true}, QRegion(1, 1, 2, 3)},
    {"FlipLeftRightInPlace", QRegion(1, 1, 3, 1),
     [](LevelDocument &d) { partedits::turnSelection(d, Turn::LeftRight); },
     {"1111111", "1_0S001", "1020T01", "1000001", "1111111"}, 'S', {60, 20, true}, QRegion(1, 1, 3, 1)},
    {"TurnAtTheEdgeMovesIntoTheLevel", QRegion(5, 1, 2, 3),
     [](LevelDocument &d) { partedits::turnSelection(d, Turn::Clockwise); },
     {"1111111", "1S0_000", "1020111", "1000000", "1111111"}, 'T', {80, 40, false}, QRegion(4, 1, 3, 2)},
    {"MirroredLeftRightOnAnOddWidth", {},
     [](LevelDocument &d) { partedits::lay(d, {1, 3}, LevelPart(Text{"23"}), Mirror::LeftRight); },
     {"1111111", "1S0_001", "1020T01", "1230321", "1111111"}, 'S', {20, 20, true}, {}},
    {"MirroredBothWithoutTheFigure", {},
     [](LevelDocument &d) { partedits::lay(d, {1, 1}, LevelPart(Text{"S2"}), Mirror::Both); },
     {"1111111", "1S2_201", "1020T01", "1020201", "1111111"}, 'S', {20, 20, true}, {}},
};

class PartEdit : public PartDocument, public ::testing::WithParamInterface<EditCase>
{
};

TEST_P(PartEdit, ChangesTheLevelInOneStepThatUndoes)
{
    const EditCase &c = GetParam();
    setLevel(kLevel);
    // The selection comes after the level, because the document clips it to the level's size.
    doc.setSelection(c.selection);
    c.edit(doc);
    // Both sides go through shown so that a failure prints the levels as readable rows.
    EXPECT_EQ(shown(text()), shown(c.expected));
    EXPECT_EQ(place(c.figure), c.placeAfter);
    EXPECT_EQ(doc.selection(), c.selectionAfter);
    expectOneStepBackTo(kLevel);
    EXPECT_EQ(place('S'), at(1, 1)) << "the places come back with the step";
    doc.redo();
    // The redo shows that the step holds the new cells as well as the old ones.
    EXPECT_EQ(shown(text()), shown(c.expected));
}

INSTANTIATE_TEST_SUITE_P(PartDocument, PartEdit, ::testing::ValuesIn(kEdits),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(PartDocument, CopyTakesTheSelectedCellsWithHolesBetween)
{
    setLevel(kLevel);
    doc.setSelection(QRegion(1, 1, 2, 1) + QRegion(3, 2, 2, 1));
    EXPECT_EQ(partedits::copy(doc).rows(), (Text{"S0  ", "  0T"}));
    doc.setSelection({});
    EXPECT_TRUE(partedits::copy(doc).isEmpty());
}

TEST_F(PartDocument, TheSelectionStaysWithinTheLevel)
{
    setLevel(kLevel);
    doc.setSelection(QRect(-3, 3, 20, 9));
    EXPECT_EQ(doc.selection(), QRegion(0, 3, 7, 2));
    doc.newLevel();
    EXPECT_TRUE(doc.selection().isEmpty()) << "a new level starts without a selection";
}

struct MirrorCase {
    const char *name;
    int columns;
    int lines;
    Mirror mirror;
    QPoint cell;
    std::vector<QPoint> expected;
};

// A column x is mirrored to columns - 1 - x: with 7 columns 1 goes to 5 and 3 to itself, with 6
// columns 2 goes to 3. An image that falls on a cell already listed is left out, so both mirrors
// on the middle line give two cells and not four. The order counts too: the cell itself, then its
// image to the side, the one below and the diagonal one.
const MirrorCase kMirrorCells[] = {
    {"OddWidthMiddleColumnIsItsOwnImage", 7, 5, Mirror::LeftRight, {3, 1}, {{3, 1}}},
    {"OddWidth", 7, 5, Mirror::LeftRight, {1, 1}, {{1, 1}, {5, 1}}},
    {"EvenWidth", 6, 5, Mirror::LeftRight, {2, 1}, {{2, 1}, {3, 1}}},
    {"EvenHeight", 6, 4, Mirror::TopBottom, {2, 1}, {{2, 1}, {2, 2}}},
    {"BothOnACorner", 6, 4, Mirror::Both, {0, 0}, {{0, 0}, {5, 0}, {0, 3}, {5, 3}}},
    {"BothOnTheMiddleLine", 7, 5, Mirror::Both, {1, 2}, {{1, 2}, {5, 2}}},
    {"Off", 7, 5, Mirror::Off, {1, 2}, {{1, 2}}},
};

class MirrorCells : public ::testing::TestWithParam<MirrorCase>
{
};

TEST_P(MirrorCells, AddTheImagesOnce)
{
    const MirrorCase &c = GetParam();
    EXPECT_EQ(mirror::cells({c.cell}, c.mirror, {c.columns, c.lines}), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Mirror, MirrorCells, ::testing::ValuesIn(kMirrorCells),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(Mirror, APartsImageOnAnEvenWidthMeetsItWithoutAGap)
{
    // The image of a part starts at columns - x - width, here 6 - 1 - 2 = 3. The part covers
    // columns 1 and 2 and its image 3 and 4, so they touch at the middle, and the image's row is
    // reversed to "32".
    const std::vector<PartAt> parts = mirror::parts({{1, 0}, LevelPart(Text{"23"})}, Mirror::LeftRight, {6, 3});
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[1].origin, QPoint(3, 0));
    EXPECT_EQ(parts[1].part.rows(), Text{"32"});
}

// ---- The selection tool and the brush ----

class Host : public ToolHost
{
public:
    LevelDocument &document() override { return doc; }
    // The field is measured in pixels like the mouse positions, 20 to a cell, so kLevel with 7
    // columns and 5 lines gives 140 x 100.
    QSize fieldSize() const override { return doc.text().width() * QSize(20, 0) + QSize(0, doc.text().count() * 20); }
    char chosenByte() const override { return '2'; }
    void paintCell(QPoint) override {}
    void showCells(const CanvasChange &, char) override {}
    void showPreview(const std::vector<QPoint> &) override {}
    // Keeps just the latest part shown; an empty one means that the preview has been taken away.
    void showPart(QPoint origin, const LevelPart &part) override { shown = {origin, part}; }
    void pick(QPoint cell) override { picked.push_back(cell); }
    Mirror mirror() const override { return mirrored; }

    LevelDocument doc;
    PartAt shown;
    std::vector<QPoint> picked;
    Mirror mirrored = Mirror::Off;
};

class PartTools : public ::testing::Test
{
protected:
    PartTools()
    {
        host.doc.memo()->setLines(toolkit::Lines(kLevel));
        // The places have to agree with the letters in kLevel, "S" at (1, 1) and "T" at (4, 2), or
        // the tools would clear the wrong cell when a figure moves.
        host.doc.canvas().setPlace(1, {20, 20, true});
        host.doc.canvas().setPlace(2, {80, 40, true});
    }
    static QPoint centre(QPoint cell) { return cell * 20 + QPoint(10, 10); }
    // Press, one move and release, all at cell centres. It opens no stroke, so a test that wants
    // the changes joined into one undo step calls beginStroke and endStroke itself.
    void drag(Tool &tool, QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = {})
    {
        tool.mousePressed(centre(from), Qt::LeftButton, modifiers);
        tool.mouseMoved(centre(to), Qt::LeftButton, modifiers);
        tool.mouseReleased(centre(to), modifiers);
    }
    Text text() const { return host.doc.text().all(); }

    // Must stay before tools, which is built from it: members are constructed in this order and
    // destroyed in reverse.
    Host host;
    ToolSet tools{host};
};

TEST_F(PartTools, ARectangleSelectsShiftAddsCtrlTakesAway)
{
    Tool &select = tools.current(DrawingTool::Select, false);
    drag(select, {1, 1}, {3, 2});
    EXPECT_EQ(host.doc.selection(), QRegion(1, 1, 3, 2));
    drag(select, {5, 3}, {6, 4}, Qt::ShiftModifier);
    EXPECT_EQ(host.doc.selection(), QRegion(1, 1, 3, 2) + QRegion(5, 3, 2, 2));
    // Taking column 2 out of the first rectangle leaves its columns 1 and 3 as separate pieces;
    // the part of the drag outside the selection has no effect.
    drag(select, {2, 0}, {2, 4}, Qt::ControlModifier);
    EXPECT_EQ(host.doc.selection(), QRegion(1, 1, 1, 2) + QRegion(3, 1, 1, 2) + QRegion(5, 3, 2, 2));
    // Dragged past the field, the rectangle ends on the last cell.
    select.mousePressed(centre({0, 0}), Qt::LeftButton, {});
    select.mouseMoved({900, 900}, Qt::LeftButton, {});
    EXPECT_TRUE(select.keyPressed(Qt::Key_Escape)) << "Escape drops the drag";
    EXPECT_EQ(host.doc.selection(), QRegion(1, 1, 1, 2) + QRegion(3, 1, 1, 2) + QRegion(5, 3, 2, 2));
    EXPECT_EQ(host.doc.undoStack()->count(), 0) << "selecting changes no byte";
}

TEST_F(PartTools, DraggingTheSelectionMovesItsCellsInOneStep)
{
    Tool &select = tools.current(DrawingTool::Select, false);
    drag(select, {1, 1}, {2, 1});
    host.doc.beginStroke();
    // The press lands on a selected cell, so the drag moves the selection and does not start a new
    // rectangle. The cell grabbed is the second one; the part keeps that offset, and a pointer
    // moved by (1, 1) takes its corner from (1, 1) to (2, 2).
    select.mousePressed(centre({2, 1}), Qt::LeftButton, {});
    select.mouseMoved(centre({3, 2}), Qt::LeftButton, {});
    EXPECT_EQ(host.shown.origin, QPoint(2, 2)) << "the part follows the pointer";
    EXPECT_EQ(host.shown.part.rows(), Text{"S0"});
    EXPECT_EQ(text(), kLevel) << "nothing is laid before the release";
    // The release counts from the pressed cell (2, 1) as well: (4, 3) is a shift by (2, 2), which
    // puts the selection at (3, 3).
    select.mouseReleased(centre({4, 3}), {});
    host.doc.endStroke();
    EXPECT_TRUE(host.shown.part.isEmpty());
    EXPECT_EQ(shown(text()), shown(Text{"1111111", "100_001", "1020T01", "100S001", "1111111"}));
    EXPECT_EQ(host.doc.selection(), QRegion(3, 3, 2, 1));
    EXPECT_EQ(host.doc.undoStack()->count(), 1);
    host.doc.undo();
    EXPECT_EQ(text(), kLevel);
}

TEST_F(PartTools, TheBrushLaysItsPartCentredOnThePointerAndMovesItsFigure)
{
    tools.stamp().setPart(LevelPart(Text{"222", "2S2"}));
    Tool &brush = tools.current(DrawingTool::Pen, false);
    ASSERT_EQ(&brush, &tools.stamp()) << "the brush wins over the drawing tool";
    // No button is held: the preview follows the pointer before anything is laid. With a part of 3
    // x 2 cells the pointer is over the middle column and, the height being even, over the upper
    // row, hence the corner (3, 2).
    brush.mouseMoved(centre({4, 2}), {}, {});
    EXPECT_EQ(host.shown.origin, QPoint(3, 2));
    host.doc.beginStroke();
    brush.mousePressed(centre({4, 2}), Qt::LeftButton, {});
    host.doc.endStroke();
    EXPECT_EQ(shown(text()), shown(Text{"1111111", "100_001", "1022221", "1002S21", "1111111"}));
    // The mouse is in the part's second row, at cell (4, 3), which is (80, 60) in pixels; its
    // former cell (1, 1) has become floor in the text above.
    EXPECT_EQ(host.doc.canvas().places()[1], (FigurePlace{80, 60, true}));
    EXPECT_FALSE(host.doc.canvas().places()[2].gesetzt) << "the grey mouse was painted over";
    EXPECT_TRUE(brush.keyPressed(Qt::Key_Escape));
    EXPECT_FALSE(tools.stamp().hasPart());
}

TEST_F(PartTools, TheBrushLaysMirroredWhenTheHostMirrors)
{
    host.mirrored = Mirror::TopBottom;
    tools.stamp().setPart(LevelPart(Text{"3"}));
    tools.stamp().mousePressed(centre({2, 1}), Qt::LeftButton, {});
    EXPECT_EQ(shown(text()), shown(Text{"1111111", "1S3_001", "1020T01", "1030001", "1111111"}));
}

TEST_F(PartTools, ThePickerHandsTheCellOverAndLaysNothing)
{
    Tool &picker = tools.current(DrawingTool::Pick, true);
    picker.mousePressed(centre({4, 2}), Qt::LeftButton, {});
    // The host receives column and line, not the pixel position of the press.
    EXPECT_EQ(host.picked, (std::vector<QPoint>{{4, 2}}));
    EXPECT_EQ(text(), kLevel);
}

} // namespace
