/*
 * Turns the bytes of a WAVE file into header fields and 16-bit samples by walking its chunks in
 * file order. Unknown chunks are stepped over, and a result comes back only once both a format and
 * a data chunk were met.
 */
#include "wavreader.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace wavtest {

namespace {

// Starts at the last, most significant byte and shifts down: 0x22 0x56 becomes 0x56, then 0x5622,
// which is 22050.
std::uint32_t le(std::span<const std::uint8_t> bytes, std::size_t at, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | bytes[at + static_cast<std::size_t>(i)];
    return value;
}

bool tagIs(std::span<const std::uint8_t> bytes, std::size_t at, const char *tag)
{
    return std::memcmp(bytes.data() + at, tag, 4) == 0;
}

} // namespace

std::optional<WavFile> parseWav(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() < 12 || !tagIs(bytes, 0, "RIFF") || !tagIs(bytes, 8, "WAVE"))
        return std::nullopt;
    WavFile wav;
    wav.riffSize = le(bytes, 4, 4);
    bool haveFormat = false;
    bool haveData = false;
    std::size_t at = 12;
    // Fewer than 8 bytes left cannot hold a chunk header, so such a remainder is ignored.
    while (at + 8 <= bytes.size()) {
        const std::size_t size = le(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        if (body + size > bytes.size())
            return std::nullopt;
        if (tagIs(bytes, at, "fmt ") && size >= 16) {
            wav.format = static_cast<std::uint16_t>(le(bytes, body, 2));
            wav.channels = static_cast<std::uint16_t>(le(bytes, body + 2, 2));
            wav.sampleRate = le(bytes, body + 4, 4);
            wav.byteRate = le(bytes, body + 8, 4);
            wav.blockAlign = static_cast<std::uint16_t>(le(bytes, body + 12, 2));
            wav.bitsPerSample = static_cast<std::uint16_t>(le(bytes, body + 14, 2));
            haveFormat = true;
        } else if (tagIs(bytes, at, "data")) {
            // Relies on the format chunk having come first: until then bitsPerSample is 0 and no
            // samples are taken.
            if (wav.bitsPerSample == 16) {
                // Stops before an odd last byte, which would be half a sample.
                for (std::size_t i = 0; i + 1 < size; i += 2)
                    wav.samples.push_back(static_cast<std::int16_t>(le(bytes, body + i, 2)));
            }
            haveData = true;
        }
        // Chunks are padded to an even length.
        at = body + size + (size & 1);
    }
    if (!haveFormat || !haveData)
        return std::nullopt;
    return wav;
}

std::vector<std::uint8_t> readBytes(const std::filesystem::path &path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

} // namespace wavtest
