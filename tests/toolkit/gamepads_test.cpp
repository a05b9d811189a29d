// The pads as SDL reports them, with SDL's virtual game controllers standing
// in for real ones: the whole path from SDL's events to the game's terms.
#include "gamepads.h"

#include <SDL.h>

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

// A virtual pad with every button and axis of a game controller.
class VirtualPad
{
public:
    explicit VirtualPad(const char *name)
    {
        SDL_VirtualJoystickDesc desc;
        SDL_zero(desc);
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = name;
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        m_joystick = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
    }
    ~VirtualPad() { unplug(); }

    bool attached() const { return m_joystick; }
    void set(SDL_GameControllerButton button, bool down)
    {
        SDL_JoystickSetVirtualButton(m_joystick, button, down ? 1 : 0);
    }
    void stick(Sint16 x, Sint16 y)
    {
        SDL_JoystickSetVirtualAxis(m_joystick, SDL_CONTROLLER_AXIS_LEFTX, x);
        SDL_JoystickSetVirtualAxis(m_joystick, SDL_CONTROLLER_AXIS_LEFTY, y);
    }
    void unplug()
    {
        if (!m_joystick)
            return;
        const SDL_JoystickID id = SDL_JoystickInstanceID(m_joystick);
        SDL_JoystickClose(m_joystick);
        m_joystick = nullptr;
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == id)
                SDL_JoystickDetachVirtual(i);
    }

private:
    SDL_Joystick *m_joystick = nullptr;
};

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
