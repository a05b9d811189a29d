#pragma once

// How hard a run is: how fast the chasers go and, with lives, how many a
// run starts with. Normal is the classic game's speed.
enum class Difficulty { Easy, Normal, Hard };
