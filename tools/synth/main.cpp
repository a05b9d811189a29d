// Writes the game's five sounds into the folder named on the command line.
// The output is the same, byte for byte, on every run. To remake the committed
// sounds from the repository root (Qt is not needed for this):
//
//   cmake -S tools/synth -B build-synth && cmake --build build-synth
//   build-synth/synth assets/sounds
//
// Inside the whole project's build the tool is build/tools/synth.

#include "sounds.h"
#include "wav.h"

#include <filesystem>
#include <iostream>
#include <system_error>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::cerr << "usage: synth OUTPUT_FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::cerr << "synth: cannot create " << folder << ": " << error.message() << '\n';
        return 1;
    }
    for (const synth::Sound &sound : synth::kSounds) {
        const std::filesystem::path path = folder / sound.file;
        if (!synth::writeWav(path, sound.make(), synth::kSampleRate)) {
            std::cerr << "synth: cannot write " << path << '\n';
            return 1;
        }
        std::cout << path.string() << '\n';
    }
    return 0;
}
