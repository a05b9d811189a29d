/*
 * Decides what a pad's event means without doing anything itself: `route` reads only the event and
 * the `Situation` and returns an `Outcome` for the caller to carry out. Pads coming and going are
 * settled first, whatever is on screen. A press then becomes a key outside a steered level, and a
 * pause, an abort question or a player's action inside one.
 */
#include "padrouting.h"

#include "gamepads.h"

#include <QCoreApplication>

#include <optional>

namespace padrouting {

namespace {

constexpr int kPollMs = 20;
constexpr int kLookoutMs = 500;

std::optional<KeyMap::Action> actionOf(toolkit::PadButton button)
{
    switch (button) {
    case toolkit::PadButton::Up:
        return KeyMap::Action::Up;
    case toolkit::PadButton::Down:
        return KeyMap::Action::Down;
    case toolkit::PadButton::Left:
        return KeyMap::Action::Left;
    case toolkit::PadButton::Right:
        return KeyMap::Action::Right;
    case toolkit::PadButton::South:
        return KeyMap::Action::Stop;
    default:
        return std::nullopt;
    }
}

// South and Start both confirm, East and Back both leave; 0 stands for no key.
int keyOf(toolkit::PadButton button)
{
    switch (button) {
    case toolkit::PadButton::Up:
        return Qt::Key_Up;
    case toolkit::PadButton::Down:
        return Qt::Key_Down;
    case toolkit::PadButton::Left:
        return Qt::Key_Left;
    case toolkit::PadButton::Right:
        return Qt::Key_Right;
    case toolkit::PadButton::South:
    case toolkit::PadButton::Start:
        return Qt::Key_Return;
    case toolkit::PadButton::East:
    case toolkit::PadButton::Back:
        return Qt::Key_Escape;
    }
    return 0;
}

} // namespace

int pollInterval(int connected)
{
    return connected > 0 ? kPollMs : kLookoutMs;
}

// With pads {0, 2}, pad 2 steers player 2 and pad 1 no one. Pad 0 is ruled out so that it cannot
// match a player whose entry is 0. If both players have the same pad, player 1 gets it.
int playerOfPad(int pad, const std::array<int, 2> &padOfPlayer)
{
    for (int player : {1, 2})
        if (pad != 0 && padOfPlayer[size_t(player - 1)] == pad)
            return player;
    return 0;
}

Outcome route(const toolkit::PadEvent &event, const Situation &situation)
{
    using Kind = Outcome::Kind;
    const int pad = event.pad;
    switch (event.kind) {
    case toolkit::PadEvent::Kind::Connected:
        return {.kind = Kind::Notice,
                .notice = QCoreApplication::translate("PadRouting", "Gamepad %1 verbunden").arg(pad)};
    case toolkit::PadEvent::Kind::Disconnected:
        // A mouse whose pad went away would run on unsteered.
        if (playerOfPad(pad, situation.padOfPlayer) != 0 && situation.steeredLevelRuns)
            return {.kind = Kind::PauseAndNotice,
                    .notice = QCoreApplication::translate("PadRouting", "Gamepad %1 getrennt — Spiel pausiert").arg(pad)};
        return {.kind = Kind::Notice,
                .notice = QCoreApplication::translate("PadRouting", "Gamepad %1 getrennt").arg(pad)};
    case toolkit::PadEvent::Kind::Pressed:
        break;
    }
    if (!situation.playersSteer)
        return {.kind = Kind::Key, .key = keyOf(event.button)};
    // Start and Back are handled before the player is looked up, so a pad that steers no one can
    // still pause or ask to abort.
    if (event.button == toolkit::PadButton::Start)
        return {.kind = Kind::TogglePause};
    if (event.button == toolkit::PadButton::Back)
        return {.kind = Kind::AskToAbort};
    const int player = playerOfPad(pad, situation.padOfPlayer);
    const std::optional<KeyMap::Action> action = actionOf(event.button);
    // Either reason is enough: the pad is set for no player, or the button, such as East, has no
    // action in a level.
    if (player == 0 || !action)
        return {.kind = Kind::Ignored};
    return {.kind = Kind::Steer, .steer = {player, *action}};
}

} // namespace padrouting
