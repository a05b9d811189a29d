#pragma once

#include "voice.h"

#include <array>
#include <string_view>

namespace synth {

Samples kase();     // cheese collected: a bright two-note pick-up
Samples katzt();    // a player caught: an angry hissing meow
Samples gew();      // level won: a short brass fanfare
Samples ges3();     // background while playing: a cheerful loop
Samples tarnwick(); // title jingle: a music-box waltz, looping

struct Sound {
    std::string_view file;
    Samples (*make)();
};

inline constexpr std::array<Sound, 5> kSounds{{
    {"kase.wav", kase},
    {"katzt.wav", katzt},
    {"gew.wav", gew},
    {"ges3.wav", ges3},
    {"tarnwick.wav", tarnwick},
}};

} // namespace synth
