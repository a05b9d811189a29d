#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace synth {

// A whole RIFF/WAVE file: 16-bit PCM, mono. Samples are in [-1, 1]; anything
// beyond is clamped rather than wrapped, so an overshoot cannot turn into a crack.
std::vector<std::uint8_t> encodeWav(std::span<const float> samples, int sampleRate);

// Writes encodeWav's bytes to path; false if the file cannot be written.
bool writeWav(const std::filesystem::path &path, std::span<const float> samples, int sampleRate);

} // namespace synth
