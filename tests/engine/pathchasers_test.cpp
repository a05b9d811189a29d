#include "playfieldfixture.h"

#include "cast.h"
#include "doorways.h"
#include "pathchasers.h"

#include <algorithm>
#include <cstdlib>

namespace {

// A chaser steered at a mouse that stands still, one steering step a tick as
// the game's tick makes it, until the engine reports their meeting.
class Chasing : public PlayfieldTest
{
protected:
    void prepare(std::vector<QByteArray> level)
    {
        startLevel(std::move(level));
        // The game's speeds: cats 5, snake 7, ghost 9.
        for (int n : cast::kChasers)
            rec(n).Intelligenz = 2;
    }

    // Ticks until figure n meets the mouse, or -1 after `limit` ticks. Checks
    // that no step goes further than the chaser's speed.
    int ticksToCatch(int n, int limit, bool smart)
    {
        const std::string caught = "Koll " + std::to_string(n) + ">1";
        for (int tick = 1; tick <= limit; ++tick) {
            const qint32 x = fig(n).x(), y = fig(n).y();
            if (smart)
                chasers.steer(rec(n), fig(1).x(), fig(1).y(), n == cast::kGhost);
            else
                rec(n).xyintelmove(fig(1).x(), fig(1).y());
            EXPECT_LE(std::abs(fig(n).x() - x) + std::abs(fig(n).y() - y), rec(n).Geschwindigkeit);
            if (std::find(events.begin(), events.end(), caught) != events.end())
                return tick;
        }
        return -1;
    }

    bool met(int a, int b) const
    {
        const std::string meeting = "Koll " + std::to_string(a) + ">" + std::to_string(b);
        return std::find(events.begin(), events.end(), meeting) != events.end();
    }

    PathChasers chasers;
};

// The cat on the left of a wall, the mouse right behind it; the way round
// goes down the left side, along the bottom and up: 12 cells, 4 steps each
// at speed 5, less the last cell the meeting spares.
const std::vector<QByteArray> kBehindAWall = {
    "11111111",
    "1U010S01",
    "10010001",
    "10010001",
    "10010001",
    "10000001",
    "11111111",
};

TEST_F(Chasing, ACatBehindAWallComesRoundIt)
{
    prepare(kBehindAWall);
    const int ticks = ticksToCatch(3, 100, true);
    EXPECT_GE(ticks, 40);
    EXPECT_LE(ticks, 48);
}

TEST_F(Chasing, TheClassicCatWaitsBehindTheWall)
{
    prepare(kBehindAWall);
    EXPECT_EQ(ticksToCatch(3, 200, false), -1);
}

// Two ways from the cat to the mouse: a short one through the closed blue
// door and a long one round the bottom.
const std::vector<QByteArray> kDoorOnTheShortWay = {
    "111111111",
    "1U00X00S1",
    "101111101",
    "100000001",
    "111111111",
};

TEST_F(Chasing, ACatWalksRoundAClosedDoor)
{
    prepare(kDoorOnTheShortWay);
    ASSERT_EQ(fig(6).animation, 0);
    const int ticks = ticksToCatch(3, 200, true);
    EXPECT_FALSE(met(3, 6));
    // Ten cells round the bottom at 4 steps a cell, less the last.
    EXPECT_GE(ticks, 34);
    EXPECT_LE(ticks, 40);
}

TEST_F(Chasing, TheGhostGoesThroughTheClosedDoor)
{
    auto level = kDoorOnTheShortWay;
    level[1][1] = 'D';
    prepare(level);
    const int ticks = ticksToCatch(12, 100, true);
    EXPECT_TRUE(met(12, 6));
    // Six cells straight on at 9 pixels a step.
    EXPECT_GE(ticks, 12);
    EXPECT_LE(ticks, 14);
}

TEST_F(Chasing, AnOpenDoorIsTheShortWay)
{
    prepare(kDoorOnTheShortWay);
    fig(6).animation = -1;
    const int ticks = ticksToCatch(3, 100, true);
    EXPECT_GE(ticks, 20);
    EXPECT_LE(ticks, 24);
}

// Without any way to the mouse the chaser heads straight at it, as ever.
TEST_F(Chasing, WithoutAWayTheChaserStepsStraight)
{
    prepare({"1111111", "1U01S01", "1111111"});
    chasers.steer(rec(3), fig(1).x(), fig(1).y(), false);
    EXPECT_EQ(fig(3).x(), 25);
    EXPECT_EQ(fig(3).y(), 20);
}

// Every speed lines up with a turning corridor one cell wide and never
// overshoots into a swing between two cells.
TEST_F(Chasing, EverySpeedTakesTheTurnsOfAWindingCorridor)
{
    const std::vector<QByteArray> winding = {
        "1111111111", "1U00000001", "1111111101", "1000000001", "1011111111", "100000000S", "1111111111",
    };
    for (int n : {3, 11, 12}) {
        auto level = winding;
        level[1][1] = n == 3 ? 'U' : (n == 11 ? 'C' : 'D');
        prepare(level);
        events.clear();
        EXPECT_GT(ticksToCatch(n, 200, true), 0) << "figure " << n;
    }
}

// The way is searched again only when it may have changed: the mouse on
// another cell, a door switched.
TEST_F(Chasing, SearchesAgainOnlyWhenTheMouseMovesOnOrADoorSwitches)
{
    prepare(kDoorOnTheShortWay);
    for (int tick = 0; tick < 5; ++tick)
        chasers.steer(rec(3), fig(1).x(), fig(1).y(), false);
    EXPECT_EQ(chasers.searches(), 1);

    standAt(1, 120, 20);
    chasers.steer(rec(3), fig(1).x(), fig(1).y(), false);
    standAt(1, 125, 20); // still on the same cell
    chasers.steer(rec(3), fig(1).x(), fig(1).y(), false);
    EXPECT_EQ(chasers.searches(), 2);

    fig(6).animation = -1;
    chasers.steer(rec(3), fig(1).x(), fig(1).y(), false);
    EXPECT_EQ(chasers.searches(), 3);
}


// On every stock level each chaser comes to the mouse waiting on its start,
// whatever its speed, in about the time its way takes: no chaser swings
// between two cells at a turn.
class StockLevelChase : public Chasing, public ::testing::WithParamInterface<const char *>
{
protected:
    static int turnsOnTheWay(const paths::CellPaths &way, const TFigur &from)
    {
        int turns = 0;
        paths::Cell at = paths::cellAt(from.x(), from.y());
        std::optional<paths::Cell> last;
        for (std::optional<paths::Cell> next = way.towardsOrigin(at); next; next = way.towardsOrigin(at)) {
            const paths::Cell step{next->column - at.column, next->line - at.line};
            if (last && !(*last == step))
                ++turns;
            last = step;
            at = *next;
        }
        return turns;
    }
};

TEST_P(StockLevelChase, EveryChaserReachesTheWaitingMouse)
{
    const std::optional<toolkit::Lines> level =
        toolkit::readLevelFile(QStringLiteral(STOCK_LEVELS_DIR "/") + QString::fromLatin1(GetParam()));
    ASSERT_TRUE(level);
    int chased = 0;
    for (int n : cast::kChasers) {
        prepare(level->all());
        if (!fig(n).anzeigen)
            continue;
        const paths::CellPaths way(level->width(), level->count(),
                                   doorways::passable(move1, n == cast::kGhost), paths::cellAt(fig(1).x(), fig(1).y()));
        const int cells = way.distance(paths::cellAt(fig(n).x(), fig(n).y()));
        if (cells == paths::CellPaths::kUnreachable)
            continue;
        events.clear();
        ++chased;
        const int ticks = ticksToCatch(n, 400, true);
        EXPECT_GT(ticks, 0) << "figure " << n;
        // Every cell takes 20 pixels at the chaser's speed, every turn at most one step more.
        const int s = rec(n).Geschwindigkeit;
        EXPECT_LE(ticks, (cells * 20 + s - 1) / s + turnsOnTheWay(way, fig(n)) + 1) << "figure " << n;
    }
    EXPECT_GT(chased, 0);
}

INSTANTIATE_TEST_SUITE_P(StockLevels, StockLevelChase,
                         ::testing::Values("ein1.lev", "ein2.lev", "ein3.lev", "ein4.lev", "ein5.lev", "lev1.lev",
                                           "lev2.lev", "lev3.lev", "lev4.lev", "lev5.lev"),
                         [](const auto &info) { return std::string(info.param).substr(0, 4); });

} // namespace
