/*
 * Turns float samples into a WAV file image in memory and writes that to disk in one go. The
 * header is laid down field by field in file order, 44 bytes in all, followed by the samples, so
 * the sizes in it must be known before the first sample is encoded.
 */
#include "wav.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace synth {

namespace {

// Little-endian byte by byte, so the file is the same on any host.
void put(std::vector<std::uint8_t> &out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// The array type admits only four-character literals; the terminating zero is not written.
void putTag(std::vector<std::uint8_t> &out, const char (&tag)[5])
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(tag[i]));
}

} // namespace

std::vector<std::uint8_t> encodeWav(std::span<const float> samples, int sampleRate)
{
    constexpr std::uint32_t channels = 1;
    constexpr std::uint32_t bitsPerSample = 16;
    constexpr std::uint32_t blockAlign = channels * bitsPerSample / 8;
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * blockAlign);

    std::vector<std::uint8_t> out;
    out.reserve(44 + dataSize);
    putTag(out, "RIFF");
    // This size leaves out the tag and the size field themselves: 44 - 8 = 36.
    put(out, 36 + dataSize, 4);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put(out, 16, 4);
    put(out, 1, 2); // PCM
    put(out, channels, 2);
    put(out, static_cast<std::uint32_t>(sampleRate), 4);
    // Bytes per second: 22050 samples of 2 bytes make 44100.
    put(out, static_cast<std::uint32_t>(sampleRate) * blockAlign, 4);
    put(out, blockAlign, 2);
    put(out, bitsPerSample, 2);
    putTag(out, "data");
    put(out, dataSize, 4);
    for (float sample : samples) {
        const long value = std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
        // Going through int16_t keeps the two's complement pattern in the low two bytes: -32767 is
        // written as 01 80.
        put(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(value)), 2);
    }
    return out;
}

bool writeWav(const std::filesystem::path &path, std::span<const float> samples, int sampleRate)
{
    const std::vector<std::uint8_t> bytes = encodeWav(samples, sampleRate);
    // Binary mode stops platforms that translate line ends from altering bytes that equal a
    // newline.
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

} // namespace synth
