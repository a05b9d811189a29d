#include "wavreader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct SoundCase {
    const char *file;
    double minSeconds;
    double maxSeconds;
    bool loops;
};

void PrintTo(const SoundCase &sound, std::ostream *out)
{
    *out << sound.file;
}

// The bounds are what the game needs: a pick-up that never lags behind the next
// one, a catch shorter than the chase it interrupts, a fanfare that is over by
// the time the next level is on screen, and loops long enough not to nag.
constexpr SoundCase kSoundCases[] = {
    {"kase.wav", 0.05, 0.4, false},
    {"katzt.wav", 0.2, 1.0, false},
    {"gew.wav", 1.0, 2.0, false},
    {"ges3.wav", 2.0, 8.0, true},
    {"tarnwick.wav", 2.0, 8.0, true},
};

// One percent of full scale: below what can be heard as a click.
constexpr int kNearZero = 328;

std::string caseName(const testing::TestParamInfo<SoundCase> &info)
{
    std::string name = info.param.file;
    return name.substr(0, name.find('.'));
}

class SoundFile : public testing::TestWithParam<SoundCase>
{
protected:
    void SetUp() override
    {
        const auto parsed = wavtest::parseWav(wavtest::readBytes(std::string(SOUNDS_DIR) + "/" + GetParam().file));
        ASSERT_TRUE(parsed) << GetParam().file << " is not a RIFF/WAVE file";
        wav = *parsed;
        ASSERT_FALSE(wav.samples.empty());
    }

    double seconds() const { return static_cast<double>(wav.samples.size()) / wav.sampleRate; }

    // Root mean square over `count` samples from `first`, as a fraction of full scale.
    double rms(std::size_t first, std::size_t count) const
    {
        double sum = 0.0;
        for (std::size_t i = first; i < first + count; ++i)
            sum += static_cast<double>(wav.samples[i]) * wav.samples[i];
        return std::sqrt(sum / static_cast<double>(count)) / 32768.0;
    }

    wavtest::WavFile wav;
};

TEST_P(SoundFile, IsMonoSixteenBitPcm)
{
    EXPECT_EQ(wav.format, 1);
    EXPECT_EQ(wav.channels, 1);
    EXPECT_EQ(wav.bitsPerSample, 16);
    EXPECT_TRUE(wav.sampleRate == 22050 || wav.sampleRate == 44100) << wav.sampleRate;
    EXPECT_EQ(wav.blockAlign, 2);
    EXPECT_EQ(wav.byteRate, wav.sampleRate * 2);
}

TEST_P(SoundFile, LastsWithinItsBounds)
{
    EXPECT_GE(seconds(), GetParam().minSeconds);
    EXPECT_LE(seconds(), GetParam().maxSeconds);
}

TEST_P(SoundFile, IsClearlyAudibleWithoutClipping)
{
    const auto [low, high] = std::minmax_element(wav.samples.begin(), wav.samples.end());
    const int peak = std::max(-static_cast<int>(*low), static_cast<int>(*high));
    EXPECT_GE(peak, 32768 / 4);
    EXPECT_LE(peak, 32768 * 95 / 100);
}

TEST_P(SoundFile, StartsAndEndsAtSilence)
{
    EXPECT_LE(std::abs(wav.samples.front()), kNearZero);
    EXPECT_LE(std::abs(wav.samples.back()), kNearZero);
}

class LoopingSound : public SoundFile
{
};

TEST_P(LoopingSound, RepeatsWithoutASeam)
{
    const int seam = wav.samples.front() - wav.samples.back();
    EXPECT_LE(std::abs(seam), kNearZero);
    // Every note has died away before the end: a note still ringing there would
    // be cut off at each repeat, even if the last sample happens to be zero.
    const std::size_t tail = wav.sampleRate / 50;
    EXPECT_LE(rms(wav.samples.size() - tail, tail), 0.01);
}

std::vector<SoundCase> loopingCases()
{
    std::vector<SoundCase> loops;
    std::copy_if(std::begin(kSoundCases), std::end(kSoundCases), std::back_inserter(loops),
                 [](const SoundCase &sound) { return sound.loops; });
    return loops;
}

INSTANTIATE_TEST_SUITE_P(Sounds, SoundFile, testing::ValuesIn(kSoundCases), caseName);
INSTANTIATE_TEST_SUITE_P(Sounds, LoopingSound, testing::ValuesIn(loopingCases()), caseName);

} // namespace
