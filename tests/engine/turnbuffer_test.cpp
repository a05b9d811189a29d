#include "playfieldfixture.h"

#include "doorways.h"
#include "turnbuffer.h"

namespace {

constexpr Motion kUp{0, -10};
constexpr Motion kDown{0, 10};
constexpr Motion kLeft{-10, 0};
constexpr Motion kRight{10, 0};
constexpr Motion kStop{};

// A corridor on line 2 from column 1 to 9, with one way up at column 6 into
// a dead end on line 1. The mouse starts on column 1 and runs right, 10
// pixels a tick: before tick t it stands at x = 20 + 10 t, at the junction
// (x = 120) before tick 10.
const std::vector<QByteArray> kJunction = {
    "11111111111",
    "11111101111",
    "1S000000001",
    "11111111111",
};

struct Press {
    int tick;
    Motion motion;
};

struct TurnCase {
    const char *name;
    std::vector<Press> presses;
    qint32 x, y;                     // with the buffer, after 25 ticks
    std::optional<Motion> pending;   // the turn still kept then
    qint32 classicX, classicY;       // the same keys in the classic game
};

const TurnCase kTurnCases[] = {
    // Two cells early: runs on and turns at the junction, up to the dead end.
    {"PressedEarly", {{6, kUp}}, 120, 20, std::nullopt, 80, 40},
    // Half a cell early, where the classic mouse stops against the wall.
    {"PressedHalfACellEarly", {{9, kUp}}, 120, 20, std::nullopt, 110, 40},
    {"PressedAtTheJunction", {{10, kUp}}, 120, 20, std::nullopt, 120, 20},
    // Past the junction: no later opening, so the turn is still kept at the end.
    {"PressedLate", {{11, kUp}}, 180, 40, kUp, 130, 40},
    {"PressedWhereNothingOpens", {{6, kDown}}, 180, 40, kDown, 80, 40},
    {"ReversedAtOnce", {{6, kLeft}}, 20, 40, std::nullopt, 20, 40},
    {"ALaterKeyReplacesTheKeptTurn", {{6, kUp}, {8, kDown}}, 180, 40, kDown, 80, 40},
    {"StopForgetsTheKeptTurn", {{4, kUp}, {6, kStop}}, 80, 40, std::nullopt, 60, 40},
    {"OpenWayIsTakenAtOnceAfterAKeptOne", {{4, kDown}, {10, kUp}}, 120, 20, std::nullopt, 60, 40},
};

class BufferedTurns : public PlayfieldTest, public ::testing::WithParamInterface<TurnCase>
{
protected:
    // Runs 25 ticks; `buffered` chooses the buffer or the classic key, which
    // sets the motion whatever the way.
    void run(bool buffered)
    {
        startLevel(kJunction);
        rec(1).xBewegung = kRight.x;
        const WayTest open = [this](Motion m) { return doorways::wayOpen(rec(1), m); };
        for (int tick = 0; tick < 25; ++tick) {
            for (const Press &p : GetParam().presses) {
                if (p.tick != tick)
                    continue;
                if (buffered) {
                    buffer.press(rec(1), p.motion, open);
                } else {
                    rec(1).xBewegung = p.motion.x;
                    rec(1).yBewegung = p.motion.y;
                }
            }
            if (buffered)
                buffer.beforeStep(rec(1), open);
            move1.los();
        }
    }

    TurnBuffer buffer;
};

TEST_P(BufferedTurns, TurnWhereTheWayOpens)
{
    const TurnCase &c = GetParam();
    run(true);
    EXPECT_EQ(fig(1).x(), c.x);
    EXPECT_EQ(fig(1).y(), c.y);
    EXPECT_EQ(buffer.pending(), c.pending);
}

TEST_P(BufferedTurns, ClassicKeysStopAtTheWall)
{
    const TurnCase &c = GetParam();
    run(false);
    EXPECT_EQ(fig(1).x(), c.classicX);
    EXPECT_EQ(fig(1).y(), c.classicY);
}

INSTANTIATE_TEST_SUITE_P(Corridor, BufferedTurns, ::testing::ValuesIn(kTurnCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A closed door counts as a wall for the turn: the mouse does not turn into
// it and keeps the turn until the door opens.
TEST_F(PlayfieldTest, ATurnTowardsAClosedDoorWaitsUntilItOpens)
{
    startLevel({"11111111111", "111111X1111", "1S000000001", "11111111111"});
    ASSERT_TRUE(fig(6).anzeigen);
    fig(6).animation = 0;
    rec(1).xBewegung = 10;
    const WayTest open = [this](Motion m) { return doorways::wayOpen(rec(1), m); };
    TurnBuffer buffer;
    buffer.press(rec(1), kUp, open);
    const auto ticks = [&](int n) {
        for (int tick = 0; tick < n; ++tick) {
            buffer.beforeStep(rec(1), open);
            move1.los();
        }
    };
    ticks(10); // over the junction below the door
    EXPECT_EQ(fig(1).x(), 120);
    EXPECT_EQ(fig(1).y(), 40);
    ticks(1);
    EXPECT_EQ(fig(1).x(), 130);
    EXPECT_EQ(buffer.pending(), kUp);

    rec(1).xBewegung = -10; // back, without a key that would forget the turn
    fig(6).animation = -1;  // opened by its lever
    ticks(4);
    EXPECT_EQ(fig(1).x(), 120);
    EXPECT_EQ(fig(1).y(), 20);
    EXPECT_EQ(buffer.pending(), std::nullopt);
}

} // namespace
