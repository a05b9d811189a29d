/*
 * Moves a figure by writing one coordinate through its record and checks where it ends up, which
 * Alt values it keeps and which events the hub reports. The tests lay out a small level as lines
 * of characters, place figures by pixel, switch on the flags they need and then call setX() or
 * setY(). A step is first tested against the walls at its destination; after that, moved or
 * refused, it collects points and looks for other figures at the place where the figure now is.
 * The level has to be started before figures are placed, and an engine younger than 100 ms ignores
 * steps altogether.
 */
#include "playfieldfixture.h"

#include <climits>
#include <functional>
#include <stdexcept>

namespace {

// --- Which characters block ------------------------------------------------

struct BlockCase {
    const char *name;
    char cell;
    bool blocksS; // the S flag set on the engine's table
    bool blocks;
};

// The digits 1 and 6 block by themselves, while 0, 7, 8 and 9 do not. A letter blocks when its
// flag is set, in either case, and a flag for S says nothing about T.
const BlockCase kBlockCases[] = {
    {"WallOne", '1', false, true},           {"WallSix", '6', false, true},
    {"Floor", '0', false, false},            {"PathSeven", '7', false, false},
    {"Eight", '8', false, false},            {"Nine", '9', false, false},
    {"Point", '_', false, false},            {"StartLetter", 'S', false, false},
    {"LowerCaseLetter", 's', false, false},  {"Space", ' ', false, false},
    {"FlaggedLetter", 'S', true, true},      {"FlaggedLetterLowerCase", 's', true, true},
    {"OtherLetterUnflagged", 'T', true, false},
};

class Blocking : public PlayfieldTest, public ::testing::WithParamInterface<BlockCase>
{
};

TEST_P(Blocking, StepOntoTheCellIsRefusedOnlyByAFlaggedCharacter)
{
    const BlockCase &c = GetParam();
    move1.Kollisionen().setBuch('S', c.blocksS);
    // The character under test is column 1, which starts at x = 20, between two floor cells.
    startLevel({QByteArray("0") + c.cell + "0"});
    standAt(1, 0, 0);

    rec(1).setX(20);

    // EXPECT_FIGURE takes x, y and then the two Alt values. A refused step leaves x at 0 and puts
    // the refused 20 into Alt; an accepted one puts the old 0 there.
    if (c.blocks) {
        EXPECT_FIGURE(fig(1), 0, 0, 20, 0);
    } else {
        EXPECT_FIGURE(fig(1), 20, 0, 0, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Blocking, ::testing::ValuesIn(kBlockCases),
                         [](const auto &info) { return std::string(info.param.name); });

// --- Where the probe points fall ---------------------------------------------

enum class Axis { X, Y };

struct ProbeCase {
    const char *name;
    // The first line sets the width: in "00" over "0001" the wall in column 3 does not block. A
    // later line may also be shorter, and the cells it lacks do not block either.
    std::vector<QByteArray> level;
    qint32 x, y; // where the figure stands
    Axis axis;
    // May be many cells away, as the jump from 20 to 1000 shows, up to the limits of qint32, where
    // adding a probe's offset must not end in a wall.
    qint32 to;
    bool refused;
};

// The corridor is column 1, pixels 20 to 39. Passing at 16 but not at 15 puts the first probe 4
// pixels into the figure (16 + 4 = 20), and passing at 23 but not at 24 puts the last one 16 in
// (23 + 16 = 39).
const ProbeCase kProbeCases[] = {
    // A one-cell corridor going down from line 0 in column 1.
    {"DownCorridorAtX15", {"000", "101"}, 15, 0, Axis::Y, 20, true},
    {"DownCorridorAtX16", {"000", "101"}, 16, 0, Axis::Y, 20, false},
    {"DownCorridorAtX23", {"000", "101"}, 23, 0, Axis::Y, 20, false},
    {"DownCorridorAtX24", {"000", "101"}, 24, 0, Axis::Y, 20, true},
    // The same across, in line 1.
    {"RightCorridorAtY15", {"01", "00", "01"}, 0, 15, Axis::X, 20, true},
    {"RightCorridorAtY16", {"01", "00", "01"}, 0, 16, Axis::X, 20, false},
    {"RightCorridorAtY23", {"01", "00", "01"}, 0, 23, Axis::X, 20, false},
    {"RightCorridorAtY24", {"01", "00", "01"}, 0, 24, Axis::X, 20, true},
    // Out of the field through gaps in the border: no cell there, nothing blocks.
    {"OutRightPastTheFirstLine", {"111", "100", "111"}, 20, 20, Axis::X, 60, false},
    {"OutRightPastAShortLine", {"1111", "10", "1111"}, 20, 20, Axis::X, 40, false},
    {"OutBelowTheLastLine", {"101", "101"}, 20, 20, Axis::Y, 40, false},
    {"FarBelow", {"101", "101"}, 20, 20, Axis::Y, 1000, false},
    {"CharactersPastTheFirstLinesLengthDoNotBlock", {"00", "0001"}, 20, 20, Axis::X, 60, false},
    {"LargestX", {"00"}, 0, 0, Axis::X, INT_MAX, false},
    // Left of and above the field the probes count in column and line 0.
    {"OutLeftThroughAGap", {"111", "001", "111"}, 0, 20, Axis::X, -20, false},
    {"FarLeftThroughAGap", {"111", "001", "111"}, 0, 20, Axis::X, -200, false},
    {"SmallestX", {"111", "001", "111"}, 0, 20, Axis::X, INT_MIN, false},
    {"FarLeftBesideAWallInColumn0", {"10", "00"}, -200, 20, Axis::Y, 0, true},
    {"OutAboveThroughAGap", {"101", "101"}, 20, 20, Axis::Y, -40, false},
    {"AboveAWallInLine0", {"111", "101"}, 20, 20, Axis::Y, -40, true},
};

class Probes : public PlayfieldTest, public ::testing::WithParamInterface<ProbeCase>
{
};

TEST_P(Probes, StepIsRefusedExactlyWhenAProbeLiesOnAWall)
{
    const ProbeCase &c = GetParam();
    startLevel(c.level);
    // Placing a figure also sets its Alt values to the same spot, so the axis that is not moved is
    // expected unchanged in both.
    standAt(1, c.x, c.y);

    if (c.axis == Axis::X) {
        rec(1).setX(c.to);
        if (c.refused) {
            EXPECT_FIGURE(fig(1), c.x, c.y, c.to, c.y);
        } else {
            EXPECT_FIGURE(fig(1), c.to, c.y, c.x, c.y);
        }
    } else {
        rec(1).setY(c.to);
        if (c.refused) {
            EXPECT_FIGURE(fig(1), c.x, c.y, c.x, c.to);
        } else {
            EXPECT_FIGURE(fig(1), c.x, c.to, c.x, c.y);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Probes, ::testing::ValuesIn(kProbeCases),
                         [](const auto &info) { return std::string(info.param.name); });

// --- Points ---------------------------------------------------------------------

struct PointCase {
    const char *name;
    std::vector<QByteArray> level;
    Axis axis;
    qint32 to;
    // In the order they are raised. "Punkt 1 #1" names the figure and the point, both counted from
    // 1, and "Alle r1" the record.
    Events events;
};

const std::vector<QByteArray> kPointAcross = {"00000_000"}; // point at x = 100
const std::vector<QByteArray> kPointDown = {"0", "0", "0", "0", "0", "_", "0", "0", "0"};

// Figure and point are 20 pixels wide. At 81 the figure covers 81 to 100 and shares pixel 100 with
// the point; at 80 it ends at 99 and misses it.
const PointCase kPointCases[] = {
    {"Distance19FromTheLeft", kPointAcross, Axis::X, 81, {"Punkt 1 #1", "Alle r1"}},
    {"Distance20FromTheLeft", kPointAcross, Axis::X, 80, {}},
    {"Distance19FromTheRight", kPointAcross, Axis::X, 119, {"Punkt 1 #1", "Alle r1"}},
    {"Distance20FromTheRight", kPointAcross, Axis::X, 120, {}},
    // Only steps on the y axis also raise OnLetzter_Punkt_gesammelt.
    {"Distance19FromAbove", kPointDown, Axis::Y, 81, {"Punkt 1 #1", "Letzter 1 #1", "Alle r1"}},
    {"Distance20FromAbove", kPointDown, Axis::Y, 80, {}},
};

class Points : public PlayfieldTest, public ::testing::WithParamInterface<PointCase>
{
};

TEST_P(Points, AreCollectedWhenTheBoxesShareAPixel)
{
    const PointCase &c = GetParam();
    startLevel(c.level);
    // Collecting is switched on per figure; without the flag the step would leave the point alone.
    fig(1).Punkteschnappen = true;
    standAt(1, 0, 0);

    if (c.axis == Axis::X)
        rec(1).setX(c.to);
    else
        rec(1).setY(c.to);

    EXPECT_EQ(events, c.events);
    // The model keeps the mark as well, so a point that is reported but not marked, or the
    // reverse, is noticed.
    EXPECT_EQ(model1.GetPunkt(1).Gef, c.events.empty() ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, Points, ::testing::ValuesIn(kPointCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(PlayfieldTest, AllPointsEventComesOnceAfterTheLastPointFromTheRecord)
{
    // Three points, at x = 0, 20 and 60.
    startLevel({"__0_"});
    fig(1).Punkteschnappen = true;
    standAt(1, 40, 0);
    TMoveFigur *sender = nullptr;
    // Replaces the fixture's handler to keep the record that is passed along, hence the shorter
    // "Alle" in the log.
    hub.OnAlle_Punkte_gesammelt = [&](TMoveFigur *r) {
        sender = r;
        log("Alle");
    };

    // At 10 the figure covers 10 to 29, the points 0 to 19 and 20 to 39. One step may collect
    // several, in the order of their numbers.
    rec(1).setX(10); // shares pixels with both of the first two points
    EXPECT_EQ(events, (Events{"Punkt 1 #1", "Punkt 1 #2"}));

    rec(1).setX(60);
    EXPECT_EQ(events, (Events{"Punkt 1 #1", "Punkt 1 #2", "Punkt 1 #3", "Alle"}));
    EXPECT_EQ(sender, &rec(1));

    // At 61 the figure still overlaps the third point, so only its mark prevents a second event.
    rec(1).setX(61); // collected points are not collected again
    EXPECT_EQ(events.size(), 4u);
    // Collecting marks the point in the model; the level text keeps its character.
    EXPECT_EQ(memo.lines().at(0), "__0_");
}

TEST_F(PlayfieldTest, WithoutAHubPointsAreStillMarked)
{
    startLevel({"_0"});
    move1.setEventHub(nullptr);
    fig(1).Punkteschnappen = true;
    fig(1).FigurKollisionen = true;
    standAt(1, 20, 0);
    // A second figure at the destination makes the step find a meeting too, so both kinds of
    // report are tried without a hub.
    standAt(2, 0, 0);

    rec(1).setX(0);

    EXPECT_EQ(model1.GetPunkt(1).Gef, 1);
    EXPECT_EQ(events, Events{});
}

TEST_F(PlayfieldTest, FigureWithoutPunkteschnappenCollectsNothing)
{
    startLevel({"_0"});
    standAt(1, 20, 0);
    rec(1).setX(0);
    EXPECT_EQ(events, Events{});
    EXPECT_EQ(model1.GetPunkt(1).Gef, 0);
}

// The test is made at the destination only: a refused step collects and
// meets where the figure stays, and its Alt value keeps the refused one.
struct RefusedCase {
    const char *name;
    std::vector<QByteArray> level;
    Axis axis;
    Events events;
};

// The figure stands on the point with a wall one cell ahead, to the right or below. The second
// figure is 5 pixels off on both axes, near enough to meet. Points are reported before meetings.
const RefusedCase kRefusedCases[] = {
    {"Across", {"000", "0_1", "000"}, Axis::X, {"Punkt 1 #1", "Alle r1", "Koll 1>2"}},
    {"Down", {"000", "0_0", "010"}, Axis::Y, {"Punkt 1 #1", "Letzter 1 #1", "Alle r1", "Koll 1>2"}},
};

class RefusedStep : public PlayfieldTest, public ::testing::WithParamInterface<RefusedCase>
{
};

TEST_P(RefusedStep, StillCollectsAndMeetsWhereTheFigureStays)
{
    const RefusedCase &c = GetParam();
    startLevel(c.level);
    fig(1).Punkteschnappen = true;
    fig(1).FigurKollisionen = true;
    standAt(1, 20, 20);
    standAt(2, 25, 25);

    if (c.axis == Axis::X) {
        rec(1).setX(40);
        EXPECT_FIGURE(fig(1), 20, 20, 40, 20);
    } else {
        rec(1).setY(40);
        EXPECT_FIGURE(fig(1), 20, 20, 20, 40);
    }
    EXPECT_EQ(events, c.events);
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedStep, ::testing::ValuesIn(kRefusedCases),
                         [](const auto &info) { return std::string(info.param.name); });

// --- Meetings -------------------------------------------------------------------

struct MeetCase {
    const char *name;
    qint32 dx, dy; // where figure 2 stands, from figure 1
    bool meet;
};

// The difference must be below 10 on both axes and the sign does not matter: 9 and -9 meet, while
// -10 and 9 do not, because one axis is already too far.
const MeetCase kMeetCases[] = {
    {"NinePixelsApart", 9, 9, true},    {"NineBeforeAndAbove", -9, -9, true},
    {"NineCrosswise", 9, -9, true},     {"SamePlace", 0, 0, true},
    {"TenAcross", 10, 0, false},        {"TenDown", 0, 10, false},
    {"TenBeforeNineDown", -10, 9, false},
};

class Meetings : public PlayfieldTest, public ::testing::WithParamInterface<MeetCase>
{
};

TEST_P(Meetings, AreReportedWithinNinePixelsOnBothAxes)
{
    const MeetCase &c = GetParam();
    startLevel(floorLevel(10, 10));
    fig(1).FigurKollisionen = true;
    standAt(1, 100, 100);
    standAt(2, 100 + c.dx, 100 + c.dy);

    // Writes the value x already has: a step that goes nowhere still looks for meetings.
    rec(1).setX(100);

    EXPECT_EQ(events, c.meet ? Events{"Koll 1>2"} : Events{});
}

INSTANTIATE_TEST_SUITE_P(Cases, Meetings, ::testing::ValuesIn(kMeetCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(PlayfieldTest, MeetingsAreReportedInFigureOrderWithHiddenAndUntestedPartners)
{
    startLevel(floorLevel(10, 10));
    fig(4).FigurKollisionen = true;
    fig(4).anzeigen = false;
    standAt(4, 100, 100);
    // Placed before figure 2 on purpose of the order check below: the report goes by figure number
    // and not by time of placing.
    standAt(7, 104, 100);       // hidden, tests nobody itself
    standAt(2, 100, 96);        // shown
    fig(2).anzeigen = true;
    standAt(12, 40, 40);        // far away

    rec(4).setX(100);
    EXPECT_EQ(events, (Events{"Koll 4>2", "Koll 4>7"}));

    events.clear();
    // At 101 it is still within nine pixels of figures 2 and 4, so only its missing flag keeps the
    // log empty.
    rec(7).setX(101); // figure 7 does not test meetings itself
    EXPECT_EQ(events, Events{});
}

// --- When a step does nothing ---------------------------------------------------------

struct QuietCase {
    const char *name;
    quint32 created; // the tick count when the engine was made
    quint32 sinceCreation;
    bool moves;
};

// The tick count wraps at 2^32 ms; an engine made just before the wrap keeps
// its quiet period across it and moves afterwards.
constexpr quint32 kBeforeWrap = 0xFFFFFFC0;
// Far from the wrap, as the plain case to compare with.
constexpr quint32 kLongAfterBoot = 5000000;

const QuietCase kQuietCases[] = {
    {"AtCreation", kLongAfterBoot, 0, false},
    {"After99ms", kLongAfterBoot, 99, false},
    {"After100ms", kLongAfterBoot, 100, true},
    {"BeforeTheWrapAtCreation", kBeforeWrap, 0, false},
    {"BeforeTheWrapJustBeforeIt", kBeforeWrap, 63, false},
    {"BeforeTheWrapJustAfterIt", kBeforeWrap, 64, false},
    {"BeforeTheWrapAfter99ms", kBeforeWrap, 99, false},
    {"BeforeTheWrapAfter100ms", kBeforeWrap, 100, true},
    {"BeforeTheWrapADayLater", kBeforeWrap, 86400000, true},
    {"AtTheLastTick", 0xFFFFFFFF, 100, true},
};

class QuietPeriod : public PlayfieldTest, public ::testing::WithParamInterface<QuietCase>
{
};

TEST_P(QuietPeriod, StepsDoNothingForTheFirst100ms)
{
    const QuietCase &c = GetParam();
    // Before the engine is made, because the quiet period counts from the time it reads then.
    clock.set(c.created);
    TMove newer; // its creation starts its quiet period
    newer.setModel(&model1);
    newer.setEventHub(&hub);
    // The level and the figure are set up with the quiet period over; the clock is then put to the
    // moment under test.
    clock.set(c.created + 100);
    startLevel({"_0"});
    fig(1).Punkteschnappen = true;
    standAt(1, 20, 0);
    clock.set(c.created + c.sinceCreation);

    // Through the new engine, since the fixture's own has a different age.
    newer.FigurMove(1)->setX(0);

    if (c.moves) {
        EXPECT_FIGURE(fig(1), 0, 0, 20, 0);
        EXPECT_EQ(events, (Events{"Punkt 1 #1", "Alle r1"}));
    } else {
        // Alt stays at 20 as well. That tells an ignored step from one refused by a wall, which
        // would leave the wanted 0 there.
        EXPECT_FIGURE(fig(1), 20, 0, 20, 0);
        EXPECT_EQ(events, Events{});
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, QuietPeriod, ::testing::ValuesIn(kQuietCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(PlayfieldTest, StepWithoutAPlayfieldToTestDoesNothing)
{
    startLevel({"00"});
    // Each case takes one thing away and puts it back, so the next one starts complete.
    struct Missing {
        const char *what;
        std::function<void()> remove, restore;
    } cases[] = {
        {"level text", [&] { model1.setLevelText(nullptr); }, [&] { model1.setLevelText(&memo); }},
        {"model", [&] { move1.setModel(nullptr); }, [&] { move1.setModel(&model1); }},
    };
    for (const Missing &m : cases) {
        standAt(1, 0, 0);
        m.remove();
        rec(1).setX(20);
        // Even Alt x is still 0: the step ends before it records anything.
        EXPECT_FIGURE(fig(1), 0, 0, 0, 0) << m.what;
        m.restore();
    }
}

TEST_F(PlayfieldTest, ExceptionFromAHandlerReachesTheWriter)
{
    startLevel({"_0"});
    fig(1).Punkteschnappen = true;
    standAt(1, 20, 0);
    hub.OnPunkt_gesammelt = [](TFigur *, qint32) { throw std::runtime_error("handler"); };

    EXPECT_THROW(rec(1).setX(0), std::runtime_error);
    // The point is marked and the figure moved before the handler runs, and the exception undoes
    // neither.
    EXPECT_EQ(model1.GetPunkt(1).Gef, 1);
    EXPECT_EQ(fig(1).x(), 0);
}

} // namespace
