/*
 * Attaches a virtual game controller to SDL and keeps it open, so that tests can press buttons and
 * move the left stick. A failed attach or open leaves the handle null, which callers see through
 * attached().
 */
#pragma once

#include <SDL.h>

// A virtual pad with every button and axis of a game controller, plugged in
// while it lives. SDL's pads must be started (toolkit::gamepads().poll())
// before one is made.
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
        // Makes a second call harmless, as when a test unplugs the pad and the destructor follows.
        if (!m_joystick)
            return;
        // Device indexes shift as pads come and go, so the pad is found again by its instance id,
        // which must be read before the handle is closed.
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
