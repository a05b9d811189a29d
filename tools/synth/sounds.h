#pragma once

#include "voice.h"

#include <array>
#include <string_view>

namespace synth {

Samples cheeseTaken(); // cheese collected: a bright two-note pick-up
Samples mouseCaught(); // a player caught: an angry hissing meow
Samples levelWon();    // level won: a short brass fanfare
Samples playLoop();    // background while playing: a cheerful loop
Samples titleJingle(); // title jingle: a music-box waltz, looping

struct Sound {
    std::string_view file;
    Samples (*make)();
};

inline constexpr std::array<Sound, 5> kSounds{{
    {"kase.wav", cheeseTaken},
    {"katzt.wav", mouseCaught},
    {"gew.wav", levelWon},
    {"ges3.wav", playLoop},
    {"tarnwick.wav", titleJingle},
}};

} // namespace synth
