#include "playfieldfixture.h"

namespace {

// Figure 3 steers from (100, 100), on cell (5, 5), in steps of 5; figure 2,
// a player, stands on the same spot.
class Steering : public PlayfieldTest
{
protected:
    void prepare(qint32 mode, std::vector<QByteArray> level = floorLevel(12, 12))
    {
        startLevel(std::move(level));
        rec(3).Intelligenz = mode;
        rec(3).Geschwindigkeit = 5;
        // Previous values 90 on both axes, so that every write shows.
        fig(3).setX(90);
        fig(3).setY(90);
        fig(3).setX(100);
        fig(3).setY(100);
        standAt(2, 100, 100);
    }
};

const Wall kRight{6, 5};
const Wall kDown{5, 6};
const Wall kUp{5, 4};

struct SteerCase {
    const char *name;
    qint32 mode;
    qint32 targetX, targetY;
    std::vector<Wall> walls;
    qint32 x, y, xAlt, yAlt;
    Events events;
};

// Mode 2 moves the figure itself: the longer axis first, the other when that
// is walled; a free step always tests meetings, a refused one is written back.
const SteerCase kDirectCases[] = {
    {"TowardsWiderTarget", 2, 130, 110, {}, 105, 100, 100, 90, {"Koll 3>2"}},
    {"WiderTargetRightWalled", 2, 130, 110, {kRight}, 100, 105, 105, 100, {"Koll 3>2"}},
    {"WiderTargetBothWalled", 2, 130, 110, {kRight, kDown}, 100, 100, 105, 105, {}},
    {"TowardsDeeperTarget", 2, 110, 130, {}, 100, 105, 90, 100, {"Koll 3>2"}},
    {"DeeperTargetDownWalled", 2, 110, 130, {kDown}, 105, 100, 100, 105, {"Koll 3>2"}},
    {"EqualDistancesGoDown", 2, 110, 110, {}, 100, 105, 90, 100, {"Koll 3>2"}},
    {"OnTheTargetGoesDown", 2, 100, 100, {}, 100, 105, 90, 100, {"Koll 3>2"}},
    {"OnTheTargetDownWalledGoesLeft", 2, 100, 100, {kDown}, 95, 100, 100, 105, {"Koll 3>2"}},
    {"TowardsUpperLeft", 2, 70, 90, {}, 95, 100, 100, 90, {"Koll 3>2"}},
    {"UpwardsOnATie", 2, 90, 90, {}, 100, 95, 90, 100, {"Koll 3>2"}},
};

// Mode 1 steps through the engine's axis steps: a standstill step on the
// shorter axis, which sets its Alt value, then the step on the longer one.
const SteerCase kAxisStepCases[] = {
    {"OnTheTargetGoesUp", 1, 100, 100, {}, 100, 95, 100, 100, {}},
    {"OnTheTargetUpWalled", 1, 100, 100, {kUp}, 100, 100, 100, 95, {}},
    {"TowardsWiderTarget", 1, 130, 110, {}, 105, 100, 100, 100, {}},
    {"TowardsLeftTarget", 1, 70, 100, {}, 95, 100, 100, 100, {}},
    {"TowardsDeeperTarget", 1, 100, 130, {}, 100, 105, 100, 100, {}},
    {"WallIsNotWalkedAround", 1, 130, 110, {kRight}, 100, 100, 105, 100, {}},
};

class SteeringStep : public Steering, public ::testing::WithParamInterface<SteerCase>
{
};

TEST_P(SteeringStep, MovesOneStepOnOneAxis)
{
    const SteerCase &c = GetParam();
    prepare(c.mode, floorLevel(12, 12, c.walls));

    rec(3).xyintelmove(c.targetX, c.targetY);

    EXPECT_FIGURE(fig(3), c.x, c.y, c.xAlt, c.yAlt);
    EXPECT_EQ(events, c.events);
}

INSTANTIATE_TEST_SUITE_P(Direct, SteeringStep, ::testing::ValuesIn(kDirectCases),
                         [](const auto &info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(ByAxisSteps, SteeringStep, ::testing::ValuesIn(kAxisStepCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(Steering, DirectStepMeetsEvenWithoutItsOwnTestAndCollectsNothing)
{
    auto level = floorLevel(12, 12);
    level[5][5] = '_'; // under the figure, and under where it steps
    prepare(2, level);
    fig(3).Punkteschnappen = true;
    fig(3).FigurKollisionen = false;

    rec(3).xyintelmove(130, 110);

    EXPECT_EQ(fig(3).x(), 105);
    EXPECT_EQ(events, Events{"Koll 3>2"});
    EXPECT_EQ(model1.GetPunkt(1).Gef, 0);
}

TEST_F(Steering, AxisStepsCollectAndMeetLikeTheMovePass)
{
    auto level = floorLevel(12, 12);
    level[4][5] = '_'; // the cell above
    prepare(1, level);
    fig(3).Punkteschnappen = true;
    fig(3).FigurKollisionen = true;

    rec(3).xyintelmove(100, 100);

    // The standstill x step already meets the player; the y step collects.
    EXPECT_EQ(events, (Events{"Koll 3>2", "Punkt 3 #1", "Letzter 3 #1", "Alle r3", "Koll 3>2"}));
    EXPECT_FIGURE(fig(3), 100, 95, 100, 100);
}

TEST_F(Steering, OtherModesAndTheQuietPeriodLeaveTheFigure)
{
    struct Case {
        qint32 mode;
        quint32 now;
    } cases[] = {{0, kCreated + 100}, {3, kCreated + 100}, {-1, kCreated + 100},
                 {1, kCreated + 99},  {2, kCreated + 99}};
    prepare(0);
    for (const Case &c : cases) {
        rec(3).Intelligenz = c.mode;
        clock.set(c.now);
        rec(3).xyintelmove(130, 110);
        EXPECT_FIGURE(fig(3), 100, 100, 90, 90) << c.mode << " at " << c.now;
    }
    EXPECT_EQ(events, Events{});
}

// --- Autosetzen -------------------------------------------------------------------

TEST_F(PlayfieldTest, AutosetzenGoesBackToTheLastStartFoundAndLeavesVisibility)
{
    startLevel({"000", "0S0"});
    standAt(1, 55, 65);
    startLevel({"000", "000"}); // S is missing: figure 1 is hidden and stays
    ASSERT_FALSE(fig(1).anzeigen);
    clock.set(kCreated); // no quiet period for Autosetzen

    rec(1).Autosetzen();

    EXPECT_FIGURE(fig(1), 20, 20, 55, 65);
    EXPECT_FALSE(fig(1).anzeigen);

    standAt(5, 30, 30); // never placed: its start is (0, 0)
    rec(5).Autosetzen();
    EXPECT_FIGURE(fig(5), 0, 0, 30, 30);
    EXPECT_EQ(events, Events{});
}

// --- Naher --------------------------------------------------------------------------

struct NaherCase {
    const char *name;
    qint32 secondX, secondY;
    bool second;
};

const NaherCase kNaherCases[] = {
    {"EqualDistancesGiveFirst", 30, 0, false},
    {"OnePixelNearerGivesSecond", 29, 0, true},
    {"AxisDistancesAreAdded", 20, 10, false},
    {"AxisDistancesAddedOneLess", 20, 9, true},
};

class NaherTest : public PlayfieldTest, public ::testing::WithParamInterface<NaherCase>
{
};

TEST_P(NaherTest, ChoosesTheNearerByTheSumOfAxisDistances)
{
    const NaherCase &c = GetParam();
    standAt(1, 0, 0);
    standAt(2, c.secondX, c.secondY);
    standAt(3, 15, 0);
    fig(2).anzeigen = false;

    EXPECT_EQ(move1.Naher(&fig(1), &fig(2), &fig(3)), c.second ? &fig(2) : &fig(1));
}

INSTANTIATE_TEST_SUITE_P(Cases, NaherTest, ::testing::ValuesIn(kNaherCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
