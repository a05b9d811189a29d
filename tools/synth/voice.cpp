/*
 * Mixes notes into a buffer of float samples. A caller allocates the buffer with silence, which
 * fixes the length of the sound, then addSteps turns notes timed in beats into addTone calls that
 * sum into it. Nothing is clamped along the way, so finish belongs last, once every part is in.
 * Curves and noise are offered for callers that compute samples themselves; only Noise keeps state
 * between calls.
 */
#include "voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace synth {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Rounds to the nearest sample; seconds must not be negative, as the result is unsigned.
std::size_t sampleIndex(double seconds)
{
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

} // namespace

Samples silence(double seconds)
{
    return Samples(sampleIndex(seconds), 0.0f);
}

double envelopeAt(const Envelope &envelope, double t, double length)
{
    if (t < 0.0 || t >= length)
        return 0.0;
    const double shape = t < envelope.attack ? t / envelope.attack
                                             : std::exp(-(t - envelope.attack) / envelope.decay);
    // The release factor stays at 1 until the last `release` seconds, then falls linearly and
    // scales whatever the decay has left.
    return shape * std::min(1.0, (length - t) / envelope.release);
}

void addTone(Samples &out, double start, double length, double hz, double gain, const Voice &voice)
{
    const std::size_t first = sampleIndex(start);
    // A note starting past the end of out gives end < first, so the loop does not run.
    const std::size_t end = std::min(out.size(), first + sampleIndex(length));
    for (std::size_t i = first; i < end; ++i) {
        const double t = static_cast<double>(i - first) / kSampleRate;
        const double level = envelopeAt(voice.envelope, t, length);
        // Gain is left out of the bend, so a quieter note keeps its timbre.
        const double bend = voice.index * level * std::sin(kTwoPi * voice.ratio * hz * t);
        out[i] += static_cast<float>(gain * level * std::sin(kTwoPi * hz * t + bend));
    }
}

double noteHz(std::string_view note)
{
    // A letter's position is its semitone above C: D is 2, F is 5, B is 11. The spaces stand for
    // the black keys, hence the check for ' ' below.
    static constexpr std::string_view kLetters = "C D EF G A B";
    const std::size_t letter = note.empty() ? std::string_view::npos : kLetters.find(note.front());
    if (letter == std::string_view::npos || note.front() == ' ')
        throw std::invalid_argument("bad note: " + std::string(note));
    int semitone = static_cast<int>(letter);
    std::size_t pos = 1;
    if (pos < note.size() && (note[pos] == '#' || note[pos] == 'b'))
        semitone += note[pos++] == '#' ? 1 : -1;
    if (pos + 1 != note.size() || note[pos] < '0' || note[pos] > '8')
        throw std::invalid_argument("bad note: " + std::string(note));
    // A4 gives 12 * 5 + 9 = 69, hence 440 Hz; Bb3 gives 12 * 4 + 10 = 58.
    const int midi = 12 * (note[pos] - '0' + 1) + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

void addSteps(Samples &out, double secondsPerBeat, std::span<const Step> steps, const Voice &voice, double gain)
{
    for (const Step &step : steps)
        addTone(out, step.beat * secondsPerBeat, step.beats * secondsPerBeat, noteHz(step.note), gain * step.gain, voice);
}

double glide(double x, std::span<const double> points)
{
    const double position = std::clamp(x, 0.0, 1.0) * static_cast<double>(points.size() - 1);
    // Needs at least two points. At x = 1 the cap keeps i + 1 in range, and within becomes 1,
    // giving the last point.
    const std::size_t i = std::min(static_cast<std::size_t>(position), points.size() - 2);
    const double within = position - static_cast<double>(i);
    return points[i] + (points[i + 1] - points[i]) * within;
}

float Noise::next()
{
    // xorshift32: fixed arithmetic, unlike the standard distributions.
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    return static_cast<float>(m_state) / 2147483648.0f - 1.0f;
}

void finish(Samples &out, double peak)
{
    float loudest = 0.0f;
    for (float sample : out)
        loudest = std::max(loudest, std::abs(sample));
    // Silence has no peak to scale to, and dividing by it would fail.
    if (loudest == 0.0f)
        return;
    const double scale = peak / loudest;
    // 0.004 s is 88 samples; a shorter sound fades over half its length at each end.
    const std::size_t fade = std::min(out.size() / 2, sampleIndex(0.004));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const std::size_t edge = std::min(i, out.size() - 1 - i);
        const double ramp = edge < fade ? static_cast<double>(edge) / static_cast<double>(fade) : 1.0;
        out[i] = static_cast<float>(out[i] * scale * ramp);
    }
}

} // namespace synth
