// The level in its scroll area: zoom steps, the cell under the pointer at
// every zoom and scroll position, and painting the far corner of the
// largest level. The same cases run at screen factor 1 and, in a program of
// their own, at 1.75 (QT_SCALE_FACTOR from CTest): there a screen pixel is
// a fraction of a widget pixel.
#include "editorwindow.h"

#include "levelscrollarea.h"
#include "levelview.h"
#include "levelzoom.h"
#include "statusline.h"
#include "statustext.h"
#include "tempfolder.h"
#include "toolpalette.h"

#include <QScrollBar>
#include <QWindow>

#include <cmath>

namespace {

// ---- The zoom's steps and cuts, without a window ----

struct StepCase {
    const char *name;
    // May lie between two steps: stepped() then counts from the nearest one, so 1.1 with one step
    // up starts at 1 and gives 1.25.
    qreal from;
    int steps;
    qreal expected;
};

// From 1.5 upwards the steps grow to a half: two up lead over 2 to 2.5. A surplus of steps is
// swallowed at either end, so twenty up from 1 stop at 4.
const StepCase kStepCases[] = {
    {"UpFromOne", 1, 1, 1.25},        {"DownFromOne", 1, -1, 0.75},   {"TwoUp", 1.5, 2, 2.5},
    {"NotAboveFour", 4, 1, 4},        {"NotBelowHalf", 0.5, -1, 0.5}, {"ManyUpStopAtFour", 1, 20, 4},
    {"OffStepGoesFromNearest", 1.1, 1, 1.25},
};

class ZoomStep : public ::testing::TestWithParam<StepCase>
{
};

TEST_P(ZoomStep, MovesAlongTheSteps)
{
    const StepCase c = GetParam();
    // An exact comparison is possible because these steps are sums of halves and quarters, which a
    // qreal holds without rounding.
    EXPECT_EQ(levelzoom::stepped(c.from, c.steps), c.expected);
}

// GoogleTest accepts letters, digits and underscores in these names and wants each one once in the
// table, hence the joined words.
INSTANTIATE_TEST_SUITE_P(LevelZoom, ZoomStep, ::testing::ValuesIn(kStepCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(LevelZoom, PartsCoverTheirViewAreaAndStartOnWholeDevicePixels)
{
    const QSize level(4000, 4000);
    // The pixel at 7999 is the last one of the level at zoom 2 (4000 * 2 = 8000). At smaller zooms
    // it lies outside and is skipped below.
    const QRect viewAreas[] = {{0, 0, 1, 1}, {37, 91, 503, 211}, {7999, 7999, 1, 1}, {1234, 17, 5, 3000}};
    for (qreal zoom : levelzoom::steps(levelzoom::kLowest))
        for (const QRect &view : viewAreas)
            for (qreal screen : {1.0, 1.25, 1.75, 2.0}) {
                const QRect area = levelzoom::levelArea(view, zoom, level);
                // The view area is cut to the zoomed level first, since no part of the level can
                // cover what lies beyond its edge.
                const QRect wanted = view & QRect(QPoint(0, 0), level * zoom);
                if (wanted.isEmpty())
                    continue; // beyond the level at this zoom
                // The way there and back may give more than was asked for, because the part grows
                // to whole level pixels, but never less.
                EXPECT_TRUE(levelzoom::viewArea(area, zoom).contains(wanted))
                    << zoom << " " << view.x() << "," << view.y();
                // A corner between device pixels would show as a seam.
                const qreal left = area.left() * zoom * screen;
                // At zoom 0.75 and screen factor 1.25 a level pixel is 15/16 of a device pixel, so
                // the left edge has to be a multiple of 16 there. The factors are binary
                // fractions, so the product can be compared with its floor directly.
                EXPECT_EQ(left, std::floor(left)) << zoom << " " << screen;
            }
}

// ---- The window with the largest level ----

// A level of 200 x 200 cells: floor inside a wall.
std::vector<QByteArray> largestLevel()
{
    // One wall, 198 floor cells and one wall make 200 characters. The inner cells therefore run
    // from 1 to 198 in both directions.
    std::vector<QByteArray> lines(200, '1' + QByteArray(198, '0') + '1');
    lines.front() = lines.back() = QByteArray(200, '1');
    return lines;
}

// Fixture with the 200 x 200 level loaded and helpers between four coordinate systems. A cell
// times 20 is a level point, times the zoom a point on levelView, through mapTo() a point in the
// window, and times m_factor a screen pixel. The helpers read zoom and scroll position when
// called, so a pixel worked out before a scroll names another cell afterwards.
class ZoomedEditor : public EditorWindow
{
protected:
    ZoomedEditor()
    {
        setLevel(largestLevel());
        m_factor = w.devicePixelRatio();
    }

    LevelScrollArea &area() const { return *w.levelArea; }
    QWidget *viewport() const { return w.levelArea->viewport(); }
    // The scroll bars cut values to their range, so a position far too large, such as 99999, means
    // the end.
    void scrollTo(int x, int y)
    {
        area().horizontalScrollBar()->setValue(x);
        area().verticalScrollBar()->setValue(y);
    }
    // The maxima depend on the zoom, so this belongs after zoomTo() or fitLevelInView().
    void scrollToEnd() { scrollTo(area().horizontalScrollBar()->maximum(), area().verticalScrollBar()->maximum()); }

    // The screen pixel (of the window's, counted from its corner) on which
    // a level point is shown now.
    QPoint screenPixelOf(QPointF levelPoint) const
    {
        const QPointF window = w.levelView->mapTo(&w, levelPoint * area().zoom());
        // The pixel that contains the point: at factor 1.75 a window x of 30 becomes 52.5 and so
        // pixel 52.
        return {int(std::floor(window.x() * m_factor)), int(std::floor(window.y() * m_factor))};
    }
    // The window's first and last screen pixels of a cell, as the window
    // system counts them.
    QPoint firstScreenPixel(QPoint cell) const { return ceilScreen(QPointF(cell * 20)); }
    // One pixel before the next cell begins. At zoom 1.25 and factor 1.75, with the level's corner
    // in the window's corner, cell 1 starts at 43.75 and cell 2 at 87.5, so cell 1 has the pixels
    // 44 to 87.
    QPoint lastScreenPixel(QPoint cell) const { return ceilScreen(QPointF((cell + QPoint(1, 1)) * 20)) - QPoint(1, 1); }

    // A mouse event at a screen pixel, delivered as the window system
    // delivers it: the widget under the pointer takes it, at a position
    // that may fall between its own pixels.
    void mouseAt(QEvent::Type type, QPoint screenPixel, Qt::MouseButtons held, Qt::MouseButton button = Qt::NoButton,
                 Qt::KeyboardModifiers modifiers = {})
    {
        QWindow *window = w.windowHandle();
        // The division is not rounded: at factor 1.75 pixel 61 arrives at 34.857, between two
        // widget pixels, and the code under test has to cope with that.
        const QPointF local = QPointF(screenPixel) / m_factor;
        const QPointF global = local + QPointF(window->mapToGlobal(QPoint(0, 0)));
        m_time += 10000; // far apart: no double clicks
        // held is the state after the event: a press includes its own button, a release no longer
        // does, and a move has no button of its own.
        qt_handleMouseEvent(window, local, global, held, button, type, modifiers, m_time);
    }
    void clickCell(QPoint cell, Qt::MouseButton button = Qt::LeftButton)
    {
        // The cell's middle, 10 of its 20 level pixels in. It keeps clear of the neighbours even
        // at zoom 0.125, where a cell is 2.5 view pixels wide.
        const QPoint at = screenPixelOf(QPointF(cell * 20) + QPointF(10, 10));
        mouseAt(QEvent::MouseButtonPress, at, button, button);
        mouseAt(QEvent::MouseButtonRelease, at, Qt::NoButton, button);
    }
    // Presses in the middle of one cell and releases in the middle of the other. Both cells must
    // be visible, because the events go to whatever is shown at their pixels.
    void dragCells(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = {})
    {
        const QPointF a = QPointF(from * 20) + QPointF(10, 10);
        const QPointF b = QPointF(to * 20) + QPointF(10, 10);
        mouseAt(QEvent::MouseButtonPress, screenPixelOf(a), Qt::LeftButton, Qt::LeftButton, modifiers);
        // Four moves at equal distances; the last one already lies on the target, so the release
        // does not jump.
        for (int step = 1; step <= 4; ++step)
            mouseAt(QEvent::MouseMove, screenPixelOf(a + (b - a) * step / 4), Qt::LeftButton, Qt::NoButton, modifiers);
        mouseAt(QEvent::MouseButtonRelease, screenPixelOf(b), Qt::NoButton, Qt::LeftButton, modifiers);
    }
    QString statusCell() const { return w.statusLine->cell->text(); }
    // The expected text comes from the same level text the editor holds, so the tests need not
    // know its wording.
    QString statusFor(QPoint cell) const { return statustext::cell(w.levelText(), cell); }

    // The cell shown at the middle of the viewport.
    QPoint middleCell() const
    {
        // levelView is moved under the viewport when scrolling, so mapFrom() already accounts for
        // the scroll position.
        const QPointF middle = w.levelView->mapFrom(viewport(), QPointF(viewport()->rect().center()));
        return levelzoom::levelPixel(middle, area().zoom()) / 20;
    }

    // The level pixel shown under a viewport position.
    QPointF levelPointAt(QPointF viewportPosition) const
    {
        // Left unrounded, so that the zoom tests can measure shifts smaller than one level pixel.
        return w.levelView->mapFrom(viewport(), viewportPosition) / area().zoom();
    }

    // Screen pixels per widget pixel, taken from the window in the constructor.
    qreal m_factor = 1;
    // Time stamp of the last mouse event in milliseconds; it has to keep growing from event to
    // event.
    int m_time = 0;

private:
    // The first screen pixel whose position is not before the level point. If a cell starts at
    // 43.75 with factor 1.75, pixel 43 maps back to 24.57 and is still in the cell before, which
    // ends at 25, while pixel 44 maps to 25.14.
    QPoint ceilScreen(QPointF levelPoint) const
    {
        const QPointF window = w.levelView->mapTo(&w, levelPoint * area().zoom()) * m_factor;
        // Without the small allowance a rounding error just above a whole number would push the
        // result one pixel too far.
        return {int(std::ceil(window.x() - 1e-9)), int(std::ceil(window.y() - 1e-9))};
    }
};

TEST_F(ZoomedEditor, TheLevelScrollsInItsRoomAndThePalettesStayUncovered)
{
    const QRect room = w.levelArea->geometry();
    EXPECT_EQ(room, QRect(0, 0, 700, 520));
    EXPECT_FALSE(room.intersects(w.palette->geometry()));
    EXPECT_FALSE(room.intersects(w.Image9->geometry()));
    // 200 cells of 20 pixels at zoom 1. That is more than the room of 700 x 520, so both bars must
    // have a range.
    EXPECT_EQ(w.paintbox1->size(), QSize(4000, 4000));
    EXPECT_GT(area().verticalScrollBar()->maximum(), 0);
    EXPECT_GT(area().horizontalScrollBar()->maximum(), 0);
}

TEST_F(ZoomedEditor, ALargerWindowGivesItsRoomToTheLevelAndMovesTheControlsAlong)
{
    // The positions are taken before resizing, so the test checks how far the controls move and
    // not where they stand.
    const QPoint palette = w.palette->pos();
    const QPoint tool = w.Image9->pos();
    const QRect speichern = w.Button2->geometry();
    w.resize(w.size() + QSize(300, 200));
    EXPECT_EQ(w.levelArea->geometry(), QRect(0, 0, 1000, 720));
    // The palette follows the lower edge, Image9 the right edge and Button2 the corner, each by
    // just the growth on its side.
    EXPECT_EQ(w.palette->pos(), palette + QPoint(0, 200));
    EXPECT_EQ(w.Image9->pos(), tool + QPoint(300, 0));
    EXPECT_EQ(w.Button2->geometry(), speichern.translated(300, 200));
}

TEST_F(ZoomedEditor, WheelScrollsDownAndWithShiftSideways)
{
    // One wheel notch, 120 units, towards the user. The event goes straight to the viewport, so it
    // does not depend on where the real pointer is.
    auto turn = [&](Qt::KeyboardModifiers modifiers) {
        QWheelEvent wheel(QPointF(100, 100), viewport()->mapToGlobal(QPointF(100, 100)), {}, {0, -120},
                          Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport(), &wheel);
    };
    turn({});
    EXPECT_GT(area().verticalScrollBar()->value(), 0);
    EXPECT_EQ(area().horizontalScrollBar()->value(), 0);
    const int down = area().verticalScrollBar()->value();
    turn(Qt::ShiftModifier);
    // The vertical bar must keep what the first turn gave it; comparing with 0 would not show that
    // Shift turns the direction altogether.
    EXPECT_EQ(area().verticalScrollBar()->value(), down);
    EXPECT_GT(area().horizontalScrollBar()->value(), 0);
}

TEST_F(ZoomedEditor, TheStatusBarFollowsTheLevelScrolledUnderAStillPointer)
{
    area().zoomTo(2, {0, 0});
    const QPoint cell(3, 4);
    // Two pixels inside the cell, so that the start does not depend on how its border is rounded.
    const QPoint pixel = firstScreenPixel(cell) + QPoint(2, 2);
    mouseAt(QEvent::MouseMove, pixel, Qt::NoButton);
    ASSERT_EQ(statusCell(), statusFor(cell));
    // Three cells of 40 view pixels on, and two down.
    scrollTo(120, 80);
    // No mouse event was sent since the scrolling, so the text can only be right if scrolling
    // itself updates it.
    EXPECT_EQ(statusCell(), statusFor(cell + QPoint(3, 2)));
}

struct AnchorCase {
    const char *name;
    QPoint scroll;   // before the zoom
    QPointF pointer; // on the viewport
    int notches;     // up zooms in
    qreal expected;
};

// All cases start at zoom 1. Four notches lead over 1.25, 1.5 and 2 to 2.5; thirty are more than
// the way up to 4 takes, and the surplus must not shift the level either.
const AnchorCase kAnchorCases[] = {
    {"InAtTheCorner", {0, 0}, {3, 5}, 1, 1.25},
    {"InFromTheMiddle", {1500, 1700}, {311.5, 207.25}, 2, 1.5},
    {"OutFromTheMiddle", {1500, 1700}, {250, 400}, -2, 0.5},
    {"InAtTheFarEnd", {99999, 99999}, {600, 450}, 4, 2.5},
    {"NotBeyondFour", {900, 900}, {200, 200}, 30, 4},
};

// ZoomedEditor is already a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ZoomAround : public ZoomedEditor, public ::testing::WithParamInterface<AnchorCase>
{
};

TEST_P(ZoomAround, CtrlWheelKeepsTheLevelPointUnderThePointer)
{
    const AnchorCase c = GetParam();
    scrollTo(c.scroll.x(), c.scroll.y());
    const QPointF before = levelPointAt(c.pointer);
    // One event per notch, as a wheel sends them. Each is anchored anew, so rounding errors that
    // add up over the notches would show in the final comparison.
    for (int i = 0; i < std::abs(c.notches); ++i) {
        QWheelEvent wheel(c.pointer, viewport()->mapToGlobal(c.pointer), {}, {0, c.notches > 0 ? 120 : -120},
                          Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport(), &wheel);
    }
    EXPECT_EQ(area().zoom(), c.expected);
    EXPECT_EQ(w.levelView->size(), QSize(4000, 4000) * c.expected);
    // Within a view pixel: the scroll bars count whole ones.
    const QPointF after = levelPointAt(c.pointer);
    // The shift in level pixels times the zoom is the shift in view pixels. At zoom 4 the bound of
    // 1 is a quarter of a level pixel.
    EXPECT_LE(std::abs(after.x() - before.x()) * c.expected, 1.0) << after.x() << " " << before.x();
    EXPECT_LE(std::abs(after.y() - before.y()) * c.expected, 1.0) << after.y() << " " << before.y();
}

INSTANTIATE_TEST_SUITE_P(Zoom, ZoomAround, ::testing::ValuesIn(kAnchorCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ZoomedEditor, CtrlPlusAndMinusStepTheZoomAndCtrlZeroTakesItBack)
{
    w.activateWindow();
    // Shortcuts are matched against the active window, so without activation the key presses below
    // would have no effect.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(&w, Qt::Key_Plus, Qt::ControlModifier);
    // Two steps from 1: over 1.25 to 1.5.
    EXPECT_EQ(area().zoom(), 1.5);
    QTest::keyClick(&w, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(area().zoom(), 1.25);
    QTest::keyClick(&w, Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(area().zoom(), 1);
    // At 1 the playfield itself is shown and takes the mouse again.
    EXPECT_TRUE(w.paintbox1->isVisible());
    EXPECT_EQ(w.levelView->size(), w.paintbox1->size());
}

struct MappingCase {
    const char *name;
    qreal zoom;
    // A share and not a pixel position, since the same pixel would be another place, or past the
    // end, at another zoom.
    QPointF scroll; // as a share of the bars' ranges
};

// At zoom 0.75 a cell is 15 view pixels, at 1.25 it is 25. With factor 1.75 these are 26.25 and
// 43.75 screen pixels, so cell borders fall inside a pixel.
const MappingCase kMappingCases[] = {
    {"OneAtTheStart", 1, {0, 0}},          {"OneScrolled", 1, {0.37, 0.81}},
    {"HalfAtTheStart", 0.5, {0, 0}},       {"HalfAtTheEnd", 0.5, {1, 1}},
    {"ThreeQuartersMiddle", 0.75, {0.5, 0.5}}, {"OneAndAQuarter", 1.25, {0.3, 0.7}},
    {"TwoAndAHalfEnd", 2.5, {1, 1}},       {"FourScrolled", 4, {0.61, 0.13}},
};

class PointerCell : public ZoomedEditor, public ::testing::WithParamInterface<MappingCase>
{
};

TEST_P(PointerCell, TheStatusBarNamesTheCellFromItsFirstToItsLastScreenPixel)
{
    const MappingCase c = GetParam();
    // The zoom comes first because it sets the ranges from which the scroll position is worked
    // out.
    area().zoomTo(c.zoom, {0, 0});
    QScrollBar &h = *area().horizontalScrollBar();
    QScrollBar &v = *area().verticalScrollBar();
    scrollTo(int(std::lround(h.maximum() * c.scroll.x())), int(std::lround(v.maximum() * c.scroll.y())));
    // A cell in the middle is visible as a whole together with its neighbours, which the step
    // across its border needs.
    const QPoint cell = middleCell();
    // The top left and the bottom right pixel, so all four borders are checked with two moves.
    for (const QPoint &pixel : {firstScreenPixel(cell), lastScreenPixel(cell)}) {
        mouseAt(QEvent::MouseMove, pixel, Qt::NoButton);
        EXPECT_EQ(statusCell(), statusFor(cell)) << pixel.x() << "," << pixel.y();
    }
    // One screen pixel further is the next cell.
    mouseAt(QEvent::MouseMove, lastScreenPixel(cell) + QPoint(1, 1), Qt::NoButton);
    // A diagonal step leaves the cell on both axes at once, so an error of one pixel in either
    // direction shows.
    EXPECT_EQ(statusCell(), statusFor(cell + QPoint(1, 1)));
}

INSTANTIATE_TEST_SUITE_P(Zoom, PointerCell, ::testing::ValuesIn(kMappingCases),
                         [](const auto &info) { return std::string(info.param.name); });

// How a tool is chosen and used on the far corner, and what it leaves there.
struct CornerCase {
    const char *name;
    qreal zoom;
    // A pointer to member, because the table is built before any window exists. The test applies
    // it to its own window.
    ToolImage *TUKOS::*tool;
    DrawingTool drawing;
    QPoint from; // a drag from here to the corner; a click when equal
    // Cells and the characters they must hold afterwards, including neighbours that have to stay
    // as they were.
    std::vector<std::pair<QPoint, char>> expected;
};

// Columns and lines run from 0 to 199 and the outermost are wall, so 198 is the last floor cell
// both ways.
const QPoint kCorner(198, 198);

// Image1 lays '2', Image17 'S' and imagex '_'. The rectangle from 195 to 198 is an outline, so
// 196,196 stays floor; the fill runs to 1,1 at the other end and stops at the wall in 0,0.
const CornerCase kCornerCases[] = {
    {"PenAtHalf", 0.5, &TUKOS::Image1, DrawingTool::Pen, kCorner, {{kCorner, '2'}, {{197, 198}, '0'}}},
    {"PenAtFour", 4, &TUKOS::Image1, DrawingTool::Pen, kCorner, {{kCorner, '2'}, {{198, 197}, '0'}}},
    {"FigureAtOneAndAQuarter", 1.25, &TUKOS::Image17, DrawingTool::Pen, kCorner, {{kCorner, 'S'}, {{1, 1}, '0'}}},
    {"PointAtTwoAndAHalf", 2.5, &TUKOS::imagex, DrawingTool::Pen, kCorner, {{kCorner, '_'}}},
    {"RectangleAtThreeQuarters", 0.75, &TUKOS::Image1, DrawingTool::Rectangle, {195, 195},
     {{kCorner, '2'}, {{195, 198}, '2'}, {{198, 195}, '2'}, {{196, 196}, '0'}}},
    {"LineAtTwo", 2, &TUKOS::Image1, DrawingTool::Line, {190, 198}, {{kCorner, '2'}, {{190, 198}, '2'}, {{189, 198}, '0'}}},
    {"FillAtThree", 3, &TUKOS::Image1, DrawingTool::Fill, kCorner, {{kCorner, '2'}, {{1, 1}, '2'}, {{0, 0}, '1'}}},
    {"PenAtOne", 1, &TUKOS::Image1, DrawingTool::Pen, kCorner, {{kCorner, '2'}, {{199, 199}, '1'}}},
    // Zoom 0: the one that shows the whole level.
    {"PenAtTheWholeLevel", 0, &TUKOS::Image1, DrawingTool::Pen, kCorner, {{kCorner, '2'}, {{197, 198}, '0'}}},
    {"RectangleAtTheWholeLevel", 0, &TUKOS::Image1, DrawingTool::Rectangle, {1, 1},
     {{kCorner, '2'}, {{1, 198}, '2'}, {{198, 1}, '2'}, {{2, 2}, '0'}}},
};

class FarCorner : public ZoomedEditor, public ::testing::WithParamInterface<CornerCase>
{
};

TEST_P(FarCorner, EveryToolReachesTheLastInnerCell)
{
    const CornerCase &c = GetParam();
    if (c.zoom == 0)
        w.fitLevelInView();
    else
        area().zoomTo(c.zoom, {0, 0});
    // After the zoom, which changes the ranges. A drag's start must be in view here as well, so
    // the one from 1,1 is tried at the whole level only.
    scrollToEnd();
    choose(w.*c.tool);
    w.setDrawingTool(c.drawing);
    if (c.from == kCorner)
        clickCell(kCorner);
    else
        dragCells(c.from, kCorner);
    for (const auto &[cell, byte] : c.expected)
        EXPECT_EQ(cellAt(cell.x(), cell.y()), byte) << cell.x() << "," << cell.y();
    // The middle button lays wall there too.
    clickCell(kCorner, Qt::MiddleButton);
    // The chosen tool is still active, so this also shows that the middle button does not depend
    // on it.
    EXPECT_EQ(cellAt(kCorner.x(), kCorner.y()), '1');
}

INSTANTIATE_TEST_SUITE_P(Zoom, FarCorner, ::testing::ValuesIn(kCornerCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ZoomedEditor, TheSmallestZoomAndCtrlNineShowTheWholeLevel)
{
    // The size the viewport has without scroll bars. The current viewport is smaller while bars
    // are shown and would give the wrong room for a level that needs none.
    const QSize room = area().maximumViewportSize();
    // More presses than there are steps, so the zoom ends at its lower limit.
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(&w, Qt::Key_Minus, Qt::ControlModifier);
    const qreal smallest = area().zoom();
    // With this level the limit lies below kMin, because at kMin it would still be 2000 pixels
    // wide.
    EXPECT_LT(smallest, levelzoom::kMin);
    EXPECT_TRUE(QRect(QPoint(0, 0), room).contains(w.levelView->geometry())) << "no scrolling needed";
    // The level is square, so the shorter side of the room decides. One step larger must exceed
    // it.
    EXPECT_GT(std::ceil(4000 * levelzoom::stepped(smallest, 1, levelzoom::kLowest)), qreal(std::min(room.width(), room.height())))
        << "the next step would not fit: it is the largest that does";
    QTest::keyClick(&w, Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(area().zoom(), 1);
    QTest::keyClick(&w, Qt::Key_9, Qt::ControlModifier);
    // Ctrl+9 goes from 1 to the fitting zoom in one press and has to find the same step as the way
    // down.
    EXPECT_EQ(area().zoom(), smallest);
}

TEST(LevelZoom, TheFittingStepIsTheLargestThatShowsTheLevelWhole)
{
    // 4000 * 0.125 = 500 still fits into the height of 520.
    EXPECT_EQ(levelzoom::fitting({4000, 4000}, {700, 520}), 0.125);
    // Exactly filling the room counts as fitting: 4000 * 0.375 = 1500.
    EXPECT_EQ(levelzoom::fitting({4000, 4000}, {1500, 1600}), 0.375);
    EXPECT_EQ(levelzoom::fitting({700, 520}, {700, 520}), 1);
    // The width would allow 2.57 and the height 1.92; the smaller one decides, and 1.5 is the
    // largest step below it.
    EXPECT_EQ(levelzoom::fitting({700, 520}, {1800, 1000}), 1.5);
    EXPECT_EQ(levelzoom::fitting({700, 520}, {10000, 10000}), levelzoom::kMax);
    EXPECT_EQ(levelzoom::stepped(0.125, -1, 0.125), 0.125);
    // The third argument is the lower limit. With 0.125 the way down from 0.5 goes over 0.375 to
    // 0.25, where the default limit would hold it at 0.5.
    EXPECT_EQ(levelzoom::stepped(0.5, -2, 0.125), 0.25);
}

TEST_F(EditorWindow, ALevelOpensWholeWhenItFitsLargerElseAtOne)
{
    // A zoom that neither opening may keep, so that each has to set its own.
    w.levelArea->zoomTo(2, {0, 0});
    w.resize(1600, 1200);
    // Lets the resize take effect before the new level is measured against the room.
    QCoreApplication::processEvents();
    w.Neu1Click();
    EXPECT_GT(w.levelArea->zoom(), 1) << "a new level fills a large window";
    EXPECT_TRUE(QRect(QPoint(0, 0), w.levelArea->maximumViewportSize()).contains(w.levelView->geometry()));

    const TempFolder folder;
    const QString file = folder.path(QStringLiteral("gross.lei"));
    ASSERT_TRUE(toolkit::writeLevelFile(file, toolkit::Lines(largestLevel())));
    // The answer has to be waiting before Laden1Click() asks for a file.
    dialogs.openAnswers.push_back(file);
    w.Laden1Click();
    // 4000 pixels do not fit into 1600 x 1200, and then the level opens at 1 and not at the
    // fraction that would show it whole.
    EXPECT_EQ(w.levelArea->zoom(), 1);
}

TEST_F(ZoomedEditor, APaintedCellShowsAtOnceInTheZoomedView)
{
    area().zoomTo(2, {0, 0});
    scrollToEnd();
    choose(w.Image1);
    clickCell(kCorner);
    // Cell 198 starts at level pixel 3960, so at zoom 2 this is the square of 40 pixels from 7920
    // on.
    const QRect cellOnView = levelzoom::viewArea(QRect(kCorner * 20, QSize(20, 20)), 2);
    const QImage shown = w.levelView->grab(cellOnView).toImage();
    // The middle is taken from the picture itself, whose size is in device pixels and grows with
    // the screen factor.
    EXPECT_EQ(shown.pixelColor(shown.rect().center()), kBlue);
}

// A standard level is small enough to compare whole pictures.
using SharpZoom = EditorWindow;

TEST_F(SharpZoom, AtTwiceTheSizeEveryLevelPixelIsASquareOfFour)
{
    choose(w.Image17);
    click(Qt::LeftButton, 5, 5);
    w.levelArea->zoomTo(2, {0, 0});
    const QRect part(0, 0, 240, 240); // cells 0 … 11 on the view
    // Images of different formats never compare equal, so both sides are brought to the same one.
    const QImage shown = w.levelView->grab(part).toImage().convertToFormat(QImage::Format_RGB32);
    // 240 view pixels at zoom 2 are 120 level pixels, six cells each way, so the figure on cell
    // 5,5 is in the picture.
    const QImage level = w.paintbox1->composed(QRect(0, 0, 120, 120));
    const qreal factor = w.devicePixelRatio();
    // The fast transformation repeats pixels without mixing colours, which gives the hard edged
    // squares the view has to show.
    const QImage expected = level.scaled(level.size() * 2 * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                                .convertToFormat(QImage::Format_RGB32);
    if (factor == 1) {
        EXPECT_EQ(shown, expected);
    } else {
        // At a fractional factor the edges are smoothed, the middles of the pixels stay.
        for (const QPoint pixel : {QPoint(5 * 40 + 20, 5 * 40 + 20), QPoint(30, 30), QPoint(219, 3)}) {
            // The points are view pixels and the picture has device pixels: 220, the middle of
            // cell 5, is at 385 with factor 1.75.
            const QPoint device = (QPointF(pixel) * factor).toPoint();
            EXPECT_EQ(shown.pixelColor(device), expected.pixelColor(device)) << pixel.x() << "," << pixel.y();
        }
    }
}

TEST_F(ZoomedEditor, F11SwitchesFullScreenOnAndOff)
{
    w.fullScreenAction->trigger();
    // Tests the one flag, since the state may hold others beside it.
    EXPECT_TRUE(w.windowState() & Qt::WindowFullScreen);
    w.fullScreenAction->trigger();
    EXPECT_FALSE(w.windowState() & Qt::WindowFullScreen);
    // trigger() bypasses the keyboard, so the key is checked on its own.
    EXPECT_EQ(w.fullScreenAction->shortcut(), QKeySequence(Qt::Key_F11));
}

} // namespace
