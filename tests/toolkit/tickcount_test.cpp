/*
 * Checks that the tick count follows a replaced clock and wraps around at 32 bits.
 */
#include "manualclock.h"
#include "tickcount.h"

#include <gtest/gtest.h>

TEST(TickCount, ReplacedClockWrapsLikeA32BitCounter)
{
    ManualClock clock(0xFFFFFFF0u);
    EXPECT_EQ(toolkit::tickCount(), 0xFFFFFFF0u);
    // 0xFFFFFFF0 + 0x20 is 0x100000010, of which the low 32 bits are 0x10.
    clock.advance(0x20);
    EXPECT_EQ(toolkit::tickCount(), 0x10u);
}
