#include "playfieldfixture.h"

#include "rulebook.h"

namespace {

// A corridor on line 2 with one way up at column 6; the mouse runs right
// from column 1, 10 pixels a tick, and is below the opening before tick 10.
const std::vector<QByteArray> kJunction = {
    "11111111111",
    "11111101111",
    "1S000000001",
    "11111111111",
};

constexpr Motion kUp{0, -10};

class Rules : public PlayfieldTest
{
protected:
    // Runs 25 ticks with Up pressed at tick 6, two cells before the opening;
    // `between` runs at tick 7.
    void runWithEarlyUp(RuleBook &rules, const std::function<void()> &between = {})
    {
        startLevel(kJunction);
        rec(1).xBewegung = 10;
        rec(1).yBewegung = 0;
        for (int tick = 0; tick < 25; ++tick) {
            if (tick == 6)
                rules.turns().turn(1, rec(1), kUp);
            if (tick == 7 && between)
                between();
            rules.turns().takeOpenTurn(1, rec(1));
            move1.los();
        }
    }
};

TEST_F(Rules, TheClassicTurnStopsAtTheWallAndTheKeptOneTurnsAtTheOpening)
{
    RuleBook classic;
    runWithEarlyUp(classic);
    EXPECT_EQ(fig(1).y(), 40) << "stopped below the wall";

    RuleBook kept({true, false});
    runWithEarlyUp(kept);
    EXPECT_EQ(fig(1).x(), 120);
    EXPECT_EQ(fig(1).y(), 20) << "turned up at the opening";
}

TEST_F(Rules, ASettingThatStaysKeepsItsRuleAndWhatItHolds)
{
    RuleBook rules({true, false});
    runWithEarlyUp(rules, [&] { rules.setSettings({true, true}); });
    EXPECT_EQ(fig(1).y(), 20) << "the kept turn outlived the chasers' change";
    EXPECT_EQ(rules.settings(), (PlaySettings{true, true}));

    runWithEarlyUp(rules, [&] { rules.setSettings({false, true}); });
    EXPECT_EQ(fig(1).y(), 40) << "switched off, the kept turn is gone with its rule";
}

} // namespace
