/*
 * Turns SDL's controller events into the game's own pad events, and does so only while poll runs.
 * The first poll starts SDL; each call then empties the event queue. Added and removed devices
 * maintain a map from SDL's instance id to the open controller, its number and the last stick
 * direction. Button and stick events look their pad up in that map, so a pad has to be connected
 * there before its presses count. Callers reach the reader through gamepads.
 */
#include "gamepads.h"

#include "replaceable.h"

#include <SDL.h>

#include <array>
#include <cstdlib>
#include <map>

namespace toolkit {

std::optional<PadButton> stickDirection(int x, int y)
{
    // Each axis is tested by itself, so the dead zone is a square: (15000, 15000) points nowhere,
    // while (16000, 0) already points right.
    if (std::abs(x) < kStickDeadZone && std::abs(y) < kStickDeadZone)
        return std::nullopt;
    // A tie goes to the horizontal axis: (-20000, 18000) and (-20000, 20000) both give Left.
    if (std::abs(x) >= std::abs(y))
        return x < 0 ? PadButton::Left : PadButton::Right;
    return y < 0 ? PadButton::Up : PadButton::Down;
}

namespace {

std::optional<PadButton> buttonOf(Uint8 button)
{
    switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::Right;
    case SDL_CONTROLLER_BUTTON_A: return PadButton::South;
    case SDL_CONTROLLER_BUTTON_B: return PadButton::East;
    case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_BACK: return PadButton::Back;
    // Shoulder buttons, stick clicks and the rest have no PadButton, so poll drops them.
    default: return std::nullopt;
    }
}

// The pads through SDL's game-controller layer: only its joystick and event
// parts, no window. Its events are taken when the game polls.
class SdlGamepads final : public Gamepads
{
public:
    ~SdlGamepads() override
    {
        if (!m_started)
            return;
        // The controllers are closed while their subsystem still runs, because quitting it would
        // make the handles invalid.
        for (const auto &[id, pad] : m_pads)
            SDL_GameControllerClose(pad.controller);
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
    }

    std::vector<PadEvent> poll() override
    {
        std::vector<PadEvent> events;
        if (!start())
            return events;
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
            case SDL_CONTROLLERDEVICEADDED:
                // Here "which" is a device index; in the removed, button and axis events it is the
                // instance id that keys m_pads.
                connect(e.cdevice.which, events);
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                disconnect(e.cdevice.which, events);
                break;
            case SDL_CONTROLLERBUTTONDOWN:
                if (const auto pad = m_pads.find(e.cbutton.which); pad != m_pads.end())
                    if (const std::optional<PadButton> button = buttonOf(e.cbutton.button))
                        events.push_back({PadEvent::Kind::Pressed, pad->second.number, *button, {}});
                break;
            case SDL_CONTROLLERAXISMOTION:
                // The event only signals that something moved: stickMoved reads both axes itself,
                // since a direction needs x and y together. Movement of the right stick or the
                // triggers also arrives here and presses nothing while the left stick keeps its
                // direction.
                if (const auto pad = m_pads.find(e.caxis.which); pad != m_pads.end())
                    stickMoved(pad->second, events);
                break;
            default:
                break;
            }
        }
        return events;
    }

    QString name(int number) const override
    {
        for (const auto &[id, pad] : m_pads)
            if (pad.number == number)
                return pad.name;
        return {};
    }

private:
    struct Pad {
        SDL_GameController *controller = nullptr;
        int number = 0;
        QString name;
        // The direction seen last, empty inside the dead zone; it keeps a held stick from pressing
        // again.
        std::optional<PadButton> stick;
    };

    bool start()
    {
        // A failed start is remembered too, so SDL is not tried again at every poll.
        if (m_started || m_failed)
            return m_started;
        // The game keeps its own handlers for Ctrl+C and the like.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // Pads are read while the game's window has the focus; SDL has no window to ask.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        m_started = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) == 0;
        m_failed = !m_started;
        return m_started;
    }

    void connect(int deviceIndex, std::vector<PadEvent> &events)
    {
        SDL_GameController *controller = SDL_GameControllerOpen(deviceIndex);
        if (!controller)
            return;
        const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
        // A pad already in the map has just been opened a second time. SDL counts the opens, so
        // this close takes back the extra one and the stored handle stays usable.
        if (m_pads.count(id)) {
            SDL_GameControllerClose(controller);
            return;
        }
        Pad pad{controller, freeNumber(), QString::fromUtf8(SDL_GameControllerName(controller)), std::nullopt};
        // SDL may have no name for a pad and return null, which becomes an empty string here.
        if (pad.name.isEmpty())
            pad.name = QStringLiteral("Gamepad");
        events.push_back({PadEvent::Kind::Connected, pad.number, PadButton::South, pad.name});
        m_pads.emplace(id, pad);
    }

    void disconnect(SDL_JoystickID id, std::vector<PadEvent> &events)
    {
        const auto pad = m_pads.find(id);
        if (pad == m_pads.end())
            return;
        // The number is read before the erase below destroys the entry. South only fills the
        // button field.
        events.push_back({PadEvent::Kind::Disconnected, pad->second.number, PadButton::South, {}});
        SDL_GameControllerClose(pad->second.controller);
        m_pads.erase(pad);
    }

    // A stick that comes to point somewhere new presses that way once; back
    // in the middle it presses nothing, as a key let go does nothing.
    static void stickMoved(Pad &pad, std::vector<PadEvent> &events)
    {
        const std::optional<PadButton> now =
            stickDirection(SDL_GameControllerGetAxis(pad.controller, SDL_CONTROLLER_AXIS_LEFTX),
                           SDL_GameControllerGetAxis(pad.controller, SDL_CONTROLLER_AXIS_LEFTY));
        // Moving from Right straight to Up presses Up; holding Up presses nothing more; Up,
        // middle, Up presses twice.
        if (now && now != pad.stick)
            events.push_back({PadEvent::Kind::Pressed, pad.number, *now, {}});
        pad.stick = now;
    }

    int freeNumber() const
    {
        // Finds the lowest number no connected pad holds: with pads 1 and 3 present, the next one
        // gets 2.
        for (int number = 1;; ++number) {
            bool taken = false;
            for (const auto &[id, pad] : m_pads)
                taken = taken || pad.number == number;
            if (!taken)
                return number;
        }
    }

    bool m_started = false;
    bool m_failed = false;
    std::map<SDL_JoystickID, Pad> m_pads;
};

Replaceable<Gamepads, SdlGamepads> &service()
{
    static Replaceable<Gamepads, SdlGamepads> service;
    return service;
}

} // namespace

Gamepads &gamepads()
{
    return service().current();
}

void setGamepads(Gamepads *replacement)
{
    service().replace(replacement);
}

} // namespace toolkit
