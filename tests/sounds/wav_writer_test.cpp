/*
 * Encodes float samples with the writer and takes the bytes apart again with the tests' own chunk
 * reader, so header fields and sample values are judged without the writer's help. The file test
 * then compares what lands on disk with the same encoder's output in memory.
 */
#include "wav.h"
#include "wavreader.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <ostream>
#include <string>
#include <vector>

namespace {

struct HeaderCase {
    int sampleRate;
    std::size_t sampleCount;
};

void PrintTo(const HeaderCase &header, std::ostream *out)
{
    *out << header.sampleCount << " samples at " << header.sampleRate << " Hz";
}

class WavWriterHeader : public testing::TestWithParam<HeaderCase>
{
};

TEST_P(WavWriterHeader, RoundTripsThroughAChunkReader)
{
    // With a count of 0 the data chunk is empty but must still be there, or parseWav returns
    // nothing.
    const std::vector<float> samples(GetParam().sampleCount, 0.25f);
    const std::vector<std::uint8_t> bytes = synth::encodeWav(samples, GetParam().sampleRate);

    const auto wav = wavtest::parseWav(bytes);
    ASSERT_TRUE(wav);
    // The RIFF size leaves out the four-byte tag and the size field itself, hence 8 less than the
    // whole.
    EXPECT_EQ(wav->riffSize, bytes.size() - 8);
    EXPECT_EQ(wav->format, 1);
    EXPECT_EQ(wav->channels, 1);
    EXPECT_EQ(wav->sampleRate, static_cast<std::uint32_t>(GetParam().sampleRate));
    EXPECT_EQ(wav->byteRate, static_cast<std::uint32_t>(GetParam().sampleRate) * 2);
    EXPECT_EQ(wav->blockAlign, 2);
    EXPECT_EQ(wav->bitsPerSample, 16);
    EXPECT_EQ(wav->samples.size(), GetParam().sampleCount);
}

std::string headerCaseName(const testing::TestParamInfo<HeaderCase> &info)
{
    // GoogleTest needs unique names without spaces or punctuation, such as rate22050_samples7.
    return "rate" + std::to_string(info.param.sampleRate) + "_samples" + std::to_string(info.param.sampleCount);
}

// An odd count checks the data size is counted in bytes, not in samples.
INSTANTIATE_TEST_SUITE_P(Rates, WavWriterHeader,
                         testing::Values(HeaderCase{22050, 0}, HeaderCase{22050, 7}, HeaderCase{44100, 44100}),
                         headerCaseName);

TEST(WavWriter, ScalesRoundsAndClampsSamples)
{
    // Full scale is 32767 both ways: 0.5 gives 16383.5, which rounds away from zero to 16384, and
    // -2.0 stops at -32767, not -32768. The last value is exactly one step.
    const std::vector<float> samples{0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 1.5f, -2.0f, 1.0f / 32767.0f};
    const auto wav = wavtest::parseWav(synth::encodeWav(samples, 22050));
    ASSERT_TRUE(wav);
    // Overshoots clamp to the limits; wrapping around would turn them into cracks.
    const std::vector<std::int16_t> expected{0, 16384, -16384, 32767, -32767, 32767, -32767, 1};
    EXPECT_EQ(wav->samples, expected);
}

TEST(WavWriter, WritesTheEncodedBytesAndReportsFailure)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::filesystem::path path = folder.filePath("tone.wav").toStdString();
    const std::vector<float> samples{0.1f, -0.2f, 0.3f};

    ASSERT_TRUE(synth::writeWav(path, samples, 44100));
    EXPECT_EQ(wavtest::readBytes(path), synth::encodeWav(samples, 44100));

    // The folder "missing" was never made, so the file cannot be opened and the writer has to
    // return false.
    EXPECT_FALSE(synth::writeWav(path.parent_path() / "missing" / "tone.wav", samples, 44100));
}

} // namespace
