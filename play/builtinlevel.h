#pragma once

#include "lines.h"

// The level the game window holds before any level file is loaded: a closed
// border, points in corners and chambers, a block of wall pieces in the
// middle, both players' starts, two cats, a lever and its door.
toolkit::Lines builtinLevel();
