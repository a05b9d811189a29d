#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace toolkit {

// What a gamepad asks for, in the game's terms: the D-pad or the left stick
// points, the south button (A) stops, Start pauses, Back asks to abort, the
// east button (B) goes back in a menu.
enum class PadButton { Up, Down, Left, Right, South, East, Start, Back };

// One thing that happened at the pads. Pads are numbered from 1 in the order
// they were connected; a number freed by an unplugged pad is given again.
struct PadEvent {
    enum class Kind { Connected, Disconnected, Pressed };
    Kind kind = Kind::Pressed;
    int pad = 0;
    PadButton button = PadButton::South; // for Pressed
    QString name;                        // the pad's name, for Connected

    bool operator==(const PadEvent &) const = default;
};

// The game controllers of the machine, read when the game asks, never on a
// loop of their own. A machine without pads, or where they cannot be read at
// all, has none and reports nothing.
class Gamepads
{
public:
    virtual ~Gamepads() = default;

    // What happened since the last call, in order. The first call starts
    // reading the pads and reports the ones already plugged in.
    virtual std::vector<PadEvent> poll() = 0;
    // The name of pad `pad`, empty when it is not connected.
    virtual QString name(int pad) const = 0;
};

// The pads in use: the real ones unless a test has put its own in place.
Gamepads &gamepads();
// Puts `replacement` in place (not owned); nullptr brings back the real pads.
void setGamepads(Gamepads *replacement);

// How far the left stick must be pushed, of 32767, before it points.
inline constexpr int kStickDeadZone = 16000;
// The direction a stick at (x, y) points to (y grows downwards), or nothing
// inside the dead zone; the axis pushed further wins.
std::optional<PadButton> stickDirection(int x, int y);

} // namespace toolkit
