#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace synth {

// 22050 Hz is ample for these sounds and keeps the files small.
constexpr int kSampleRate = 22050;

using Samples = std::vector<float>;

Samples silence(double seconds);

// Times in seconds. The level jumps up over `attack`, then falls away
// exponentially with time constant `decay`; the last `release` of a note fades
// to exactly zero, so no note ends in a click.
struct Envelope {
    double attack = 0.005;
    double decay = 0.3;
    double release = 0.02;
};

double envelopeAt(const Envelope &envelope, double t, double length);

// A two-operator FM voice: a sine carrier whose phase is bent by a sine at
// `ratio` times its frequency. The bending depth follows the envelope, so a
// note is brightest when it is loudest, as struck and blown instruments are.
struct Voice {
    Envelope envelope;
    double ratio = 1.0;
    double index = 0.0;
};

// Adds one note to out; the part of it past the end of out is dropped.
void addTone(Samples &out, double start, double length, double hz, double gain, const Voice &voice);

// One note of a sequence, in beats: "C5", "F#4", "Bb3"; A4 is 440 Hz.
struct Step {
    double beat;
    double beats;
    std::string_view note;
    double gain = 1.0;
};

double noteHz(std::string_view note);

void addSteps(Samples &out, double secondsPerBeat, std::span<const Step> steps, const Voice &voice, double gain);

// Piecewise-linear path through evenly spaced points, x in [0, 1]: pitch and
// vowel glides.
double glide(double x, std::span<const double> points);

// White noise from a fixed seed, the same on every run and every library.
class Noise
{
public:
    float next();

private:
    std::uint32_t m_state = 0x2545F491u;
};

// Scales out so its loudest sample is `peak` and fades both ends over a few
// milliseconds, so that a sound starts and stops at silence.
void finish(Samples &out, double peak);

} // namespace synth
