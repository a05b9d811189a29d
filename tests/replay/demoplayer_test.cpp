#include "demoplayer.h"

#include "playfieldfixture.h"

#include <algorithm>

using demo::Press;

namespace {

struct Situation {
    const char *name;
    std::vector<QByteArray> level;
    qint32 motionX;            // player 1's motion before the decision
    qint32 shiftX;             // pixels right of its start cell
    std::optional<Press> expected;
};

void PrintTo(const Situation &s, std::ostream *os)
{
    *os << s.name;
}

class DemoPlayerChoice : public PlayfieldTest, public ::testing::WithParamInterface<Situation>
{
};

TEST_P(DemoPlayerChoice, PressesTheKeyAPersonWould)
{
    const Situation &s = GetParam();
    startLevel(s.level);
    rec(1).xBewegung = s.motionX;
    if (s.shiftX)
        standAt(1, fig(1).x() + s.shiftX, fig(1).y());
    EXPECT_EQ(demo::DemoPlayer().nextPress(model1, move1), s.expected);
}

std::vector<QByteArray> framed(std::vector<QByteArray> inner)
{
    const QByteArray wall(inner.front().size() + 2, '1');
    std::vector<QByteArray> out{wall};
    for (const QByteArray &line : inner)
        out.push_back('1' + line + '1');
    out.push_back(wall);
    return out;
}

const Situation kSituations[] = {
    {"NearerPointLeft", framed({"_00S000_"}), 0, 0, Press::Left},
    {"NearerPointRight", framed({"_000S00_"}), 0, 0, Press::Right},
    {"AlreadyRunningThere", framed({"_000S00_"}), 10, 0, std::nullopt},
    {"RoundAWallNotStraightAtIt", framed({"S00", "110", "_00"}), 0, 0, Press::Right},
    {"BetweenTwoCellsTurnsBack", framed({"_0S0000_"}), 10, 10, Press::Left},
    // A closed door shuts the only point off: off to the lever behind.
    {"ToTheLeverWhenADoorShutsEveryPoint", framed({"W00SX_"}), 0, 0, Press::Left},
    {"AroundTheLeverWhileThereIsAWay", framed({"SW00_", "00000"}), 0, 0, Press::Down},
    // The blue lever is nearer, but only the yellow one opens the door before the point.
    {"ToTheLeverThatOpensAWay", framed({"0W0S000ZA_"}), 0, 0, Press::Right},
    // The nearer point lies beyond a cat: the farther one first.
    {"AroundACatOnTheShortWay", framed({"_0U0S000000_"}), 0, 0, Press::Right},
    {"StopsWhenNothingCanBeReached", framed({"S01_"}), 10, 0, Press::Stop},
    {"StandsWhenNothingCanBeReached", framed({"S01_"}), 0, 0, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(DemoPlayer, DemoPlayerChoice, ::testing::ValuesIn(kSituations),
                         [](const auto &info) { return std::string(info.param.name); });

// Walks the mouse by the engine alone (no chasers, no rules), pressing what
// the demo player says, and counts the ticks until every point is taken.
class DemoPlayerWalk : public PlayfieldTest
{
protected:
    int ticksToClear(int limit)
    {
        fig(1).Punkteschnappen = true;
        for (int tick = 1; tick <= limit; ++tick) {
            if (const std::optional<Press> press = player.nextPress(model1, move1)) {
                const int key = demo::defaultKey(*press);
                rec(1).xBewegung = key == Qt::Key_Left ? -10 : key == Qt::Key_Right ? 10 : 0;
                rec(1).yBewegung = key == Qt::Key_Up ? -10 : key == Qt::Key_Down ? 10 : 0;
            }
            move1.los();
            if (std::none_of(events.begin(), events.end(), [](const std::string &e) { return e == "Alle r1"; }))
                continue;
            return tick;
        }
        return -1;
    }

    demo::DemoPlayer player;
};

TEST_F(DemoPlayerWalk, TakesTheNearestPointFirstAndGoesRoundWalls)
{
    // Point #1 lies in a dead end below a wall, 4 cells away; #2 (right) 5.
    // From #1, #2 is 7 cells away and #3 (below it) 8.
    startLevel(framed({"0S0000_", "010111_", "0_01110", "0000000"}));
    const int ticks = ticksToClear(200);
    ASSERT_GT(ticks, 0) << "points left";
    Events taken;
    for (const std::string &e : events)
        if (e.rfind("Punkt", 0) == 0)
            taken.push_back(e);
    EXPECT_EQ(taken, (Events{"Punkt 1 #1", "Punkt 1 #2", "Punkt 1 #3"}));
    // 12 cells of two ticks each, each point taken half a cell before its cell.
    EXPECT_LE(ticks, 24);
}

} // namespace
