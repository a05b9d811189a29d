// The pads as SDL reports them, with SDL's virtual game controllers standing
// in for real ones: the whole path from SDL's events to the game's terms.
#include "gamepads.h"
#include "virtualpad.h"

#include <gtest/gtest.h>

namespace {

using toolkit::PadButton;
using toolkit::PadEvent;
using Kind = PadEvent::Kind;

struct StickCase {
    int x, y;
    std::optional<PadButton> expected;
};

TEST(Gamepads, TheStickPointsOutsideItsDeadZoneAlongTheAxisPushedFurther)
{
    const StickCase cases[] = {
        {0, 0, std::nullopt},
        {-15999, 15999, std::nullopt},
        {-16000, 0, PadButton::Left},
        {32767, -20000, PadButton::Right},
        {10000, -32768, PadButton::Up},
        {-20000, 20000, PadButton::Left}, // a tie goes sideways
        {0, 16000, PadButton::Down},
    };
    for (const StickCase &c : cases)
        EXPECT_EQ(toolkit::stickDirection(c.x, c.y), c.expected) << c.x << ", " << c.y;
}

PadEvent pressed(int pad, PadButton button)
{
    return {Kind::Pressed, pad, button, {}};
}

TEST(Gamepads, VirtualPadsArriveAreReadAndLeave)
{
    toolkit::Gamepads &pads = toolkit::gamepads();
    pads.poll(); // starts the pads' subsystem
    VirtualPad first("Erstes Pad");
    if (!first.attached())
        GTEST_SKIP() << "SDL cannot make virtual pads here";
    EXPECT_EQ(pads.poll(), (std::vector<PadEvent>{{Kind::Connected, 1, PadButton::South, "Erstes Pad"}}));
    EXPECT_EQ(pads.name(1), QStringLiteral("Erstes Pad"));

    first.set(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    EXPECT_EQ(pads.poll(), std::vector<PadEvent>{pressed(1, PadButton::Up)});
    first.set(SDL_CONTROLLER_BUTTON_DPAD_UP, false);
    first.set(SDL_CONTROLLER_BUTTON_A, true);
    first.set(SDL_CONTROLLER_BUTTON_START, true);
    EXPECT_EQ(pads.poll(), (std::vector<PadEvent>{pressed(1, PadButton::South), pressed(1, PadButton::Start)}));

    // The stick presses once as it comes to point somewhere, not while it stays.
    first.stick(-30000, 0);
    EXPECT_EQ(pads.poll(), std::vector<PadEvent>{pressed(1, PadButton::Left)});
    first.stick(-31000, 2000);
    EXPECT_EQ(pads.poll(), std::vector<PadEvent>{});
    first.stick(0, 0);
    first.stick(0, 30000);
    EXPECT_EQ(pads.poll(), std::vector<PadEvent>{pressed(1, PadButton::Down)});

    VirtualPad second("Zweites Pad");
    EXPECT_EQ(pads.poll(), (std::vector<PadEvent>{{Kind::Connected, 2, PadButton::South, "Zweites Pad"}}));
    first.unplug();
    EXPECT_EQ(pads.poll(), (std::vector<PadEvent>{{Kind::Disconnected, 1, PadButton::South, {}}}));
    EXPECT_EQ(pads.name(1), QString());
    // A pad plugged in again takes the number that was freed.
    VirtualPad third("Drittes Pad");
    EXPECT_EQ(pads.poll(), (std::vector<PadEvent>{{Kind::Connected, 1, PadButton::South, "Drittes Pad"}}));
    second.set(SDL_CONTROLLER_BUTTON_BACK, true);
    EXPECT_EQ(pads.poll(), std::vector<PadEvent>{pressed(2, PadButton::Back)});
}

} // namespace
