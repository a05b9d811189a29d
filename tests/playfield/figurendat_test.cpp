/*
 * Checks that each TFigur setter first saves the old coordinate as its Alt value, while
 * shiftDirectly leaves those values alone.
 */
#include "figurendat.h"

#include <gtest/gtest.h>

TEST(TFigur, SettersKeepTheReplacedValueEvenWhenItIsTheSame)
{
    TFigur f;
    f.setX(40);
    f.setX(40);
    EXPECT_EQ(f.x(), 40);
    EXPECT_EQ(f.xAlt(), 40);
    f.setY(60);
    EXPECT_EQ(f.yAlt(), 0);
    EXPECT_EQ(f.xAlt(), 40); // the y setter leaves x's memory alone
}

TEST(TFigur, WritingBackThePreviousValueSwapsTheTwo)
{
    TFigur f;
    f.setX(20);
    f.setX(30);
    // Before the call x is 30 and xAlt 20; afterwards they have changed places.
    f.setX(f.xAlt());
    EXPECT_EQ(f.x(), 20);
    EXPECT_EQ(f.xAlt(), 30);
}

TEST(TFigur, DirectMotionBypassesTheSetters)
{
    TFigur f;
    f.setX(20);
    f.setY(40);
    f.shiftDirectly(5, -5);
    EXPECT_EQ(f.x(), 25);
    EXPECT_EQ(f.y(), 35);
    EXPECT_EQ(f.xAlt(), 0);
    EXPECT_EQ(f.yAlt(), 0);
}
