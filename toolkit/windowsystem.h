#pragma once

#include <optional>

class QColor;
class QWidget;

namespace toolkit {

// Whether the window system lets a program place its windows and keep one
// in front of another, as X11 does. Wayland does neither: there the game draws
// what it shows with several windows elsewhere inside one.
bool windowsCanBePlaced();
// For tests: the answer from now on; nothing asks the window system again.
void pretendWindowsCanBePlaced(std::optional<bool> can);

// Has the X server fill the window `window` with `colour` wherever it is
// shown: the window then needs no picture of its own in the program's memory
// and should draw nothing itself (its updates off). False, and nothing
// changed, where the window system is not X11 or the colour cannot be had.
bool fillByWindowSystem(QWidget &window, const QColor &colour);

} // namespace toolkit
