#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

// An independent reader for the tests: it walks the RIFF chunks instead of
// assuming the 44-byte layout our writer produces, so it also judges files
// that were written or edited elsewhere.
namespace wavtest {

struct WavFile {
    std::uint32_t riffSize = 0;
    std::uint16_t format = 0;
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint32_t byteRate = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bitsPerSample = 0;
    std::vector<std::int16_t> samples; // only filled for 16-bit data
};

// Empty if the bytes are not RIFF/WAVE or lack a "fmt " or "data" chunk, or a
// chunk runs past the end.
std::optional<WavFile> parseWav(std::span<const std::uint8_t> bytes);

std::vector<std::uint8_t> readBytes(const std::filesystem::path &path);

} // namespace wavtest
