#pragma once

#include "route.h"

#include <QString>

#include <optional>
#include <vector>

namespace route {

// A route for a level, planned the way a careful person plays it, for its
// designer to try and mend: from the mouse's start to the nearest cheese and
// on to the next nearest, over a lever when closed doors bar the rest. With
// `careful` settings each way is first played under every one of them, and
// one on which a chaser catches the mouse, or comes within a few cells of
// it at the way's end, is left for the next nearest cheese, or walked after
// a pause, or the way before it is taken back; up to `catches` catches in
// the whole run may be let pass, each walking the route again from the
// start. Without careful settings the chasers are not minded. Nothing, and
// why in `why`, when no route was found.
std::optional<Route> plan(const HeadlessGame::Level &level, const std::vector<PlaySettings> &careful = {},
                          int catches = 0, QString *why = nullptr);

} // namespace route
