// The named handles on a figure's generic fields, as the sprites show them.
#include "figurestate.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The pictures a mouse shows, from the first left-facing one, when it turns
// right: the left frames run out first.
TEST(MouseHandle, ATurnShowsAfterTheFramesOfTheOldSide)
{
    TFigur mouse;
    figurestate::Mouse handle(mouse);
    std::vector<qint32> shown;
    handle.nextFrame();
    shown.push_back(mouse.animation);
    handle.nextFrame();
    shown.push_back(mouse.animation);
    handle.setFacing(figurestate::Facing::Right);
    for (int i = 0; i < 4; ++i) {
        handle.nextFrame();
        shown.push_back(mouse.animation);
    }
    handle.setFacing(figurestate::Facing::Left);
    handle.nextFrame();
    shown.push_back(mouse.animation);
    EXPECT_EQ(shown, (std::vector<qint32>{1, 2, 3, 4, 5, 3, 0}));
    EXPECT_EQ(handle.facing(), figurestate::Facing::Left);
}

// A closed door shows its own picture, an open one the picture before it.
TEST(DoorHandle, AFlipAlternatesTheDoorsPicture)
{
    TFigur door;
    figurestate::Door handle(door);
    EXPECT_TRUE(handle.isClosed());
    handle.flip();
    EXPECT_FALSE(figurestate::ConstDoor(door).isClosed());
    EXPECT_EQ(door.animation, -1);
    handle.flip();
    EXPECT_EQ(door.animation, 0);
}

} // namespace
