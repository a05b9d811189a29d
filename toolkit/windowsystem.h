#pragma once

#include <optional>

namespace toolkit {

// Whether the window system lets a program place its windows and keep one
// in front of another, as X11 does. Wayland does neither: there the game draws
// what it shows with several windows elsewhere inside one.
bool windowsCanBePlaced();
// For tests: the answer from now on; nothing asks the window system again.
void pretendWindowsCanBePlaced(std::optional<bool> can);

} // namespace toolkit
