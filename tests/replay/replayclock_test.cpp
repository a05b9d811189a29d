/*
 * Checks that the global tick count follows a replay clock's own ticks while that clock lives, and
 * no longer does afterwards.
 */
#include "replayclock.h"

#include "tickcount.h"

#include <gtest/gtest.h>

using replay::ReplayClock;

TEST(ReplayClock, IsTheTickCountAndMovesOnlyWithTheTicks)
{
    {
        ReplayClock clock;
        EXPECT_EQ(toolkit::tickCount(), ReplayClock::kStart);
        // Two ticks add 200 to the count together.
        clock.beginTick();
        clock.beginTick();
        EXPECT_EQ(clock.tick(), 2);
        EXPECT_EQ(toolkit::tickCount(), ReplayClock::kStart + 200);
        EXPECT_EQ(toolkit::tickCount(), ReplayClock::kStart + 200) << "no time passes between ticks";
    }
    // Gone, the steady clock is back.
    EXPECT_NE(toolkit::tickCount(), ReplayClock::kStart + 200);
}
