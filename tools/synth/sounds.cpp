#include "sounds.h"

#include <cmath>
#include <numbers>

namespace synth {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// How strongly a vowel resonance at `centre` lets a harmonic at `hz` through.
double resonance(double hz, double centre, double width)
{
    const double off = (hz - centre) / width;
    return 1.0 / (1.0 + off * off);
}

} // namespace

Samples cheeseTaken()
{
    // Octave-ratio FM gives a hollow, bell-like brightness that cuts through the
    // background loop without being shrill.
    const Voice chime{{0.002, 0.09, 0.02}, 2.0, 1.2};
    const Step steps[] = {{0.0, 1.0, "B5"}, {1.0, 2.6, "E6"}};
    Samples out = silence(0.26);
    addSteps(out, 0.07, steps, chime, 1.0);
    finish(out, 0.7);
    return out;
}

Samples mouseCaught()
{
    // The voice is a buzzy tone whose harmonics are weighted by two moving
    // resonances, "ee" -> "ah" -> "oo", which is what makes it a meow and not a
    // siren. A fast wobble gives the growl; noise with its lows and its highest
    // highs taken off gives the hiss that leads in and stays underneath.
    const double length = 0.78;
    const double pitch[] = {450, 700, 680, 560, 380};
    const double first[] = {320, 650, 900, 700, 380};
    const double second[] = {2400, 1900, 1300, 1000, 800};
    const Envelope voiceShape{0.12, 0.6, 0.12};
    const Envelope hissShape{0.02, 0.12, 0.1};

    Samples out = silence(length);
    Noise noise;
    float previousNoise = 0.0f;
    double hiss = 0.0;
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double x = t / length;
        const double f0 = glide(x, pitch);
        phase += kTwoPi * f0 / kSampleRate;

        // Harmonics fade out towards the top, so none pops in or out as the pitch moves.
        const double top = 8000.0;
        double buzz = 0.0;
        for (int n = 1; n * f0 < top; ++n) {
            const double hz = n * f0;
            const double vowel = resonance(hz, glide(x, first), 250) + 0.6 * resonance(hz, glide(x, second), 400);
            const double weight = (1.0 - hz / top) * (0.1 + vowel);
            buzz += weight * std::sin(n * phase) / std::sqrt(n);
        }
        const double growl = 1.0 - 0.3 * (0.5 + 0.5 * std::sin(kTwoPi * 31.0 * t));

        const float white = noise.next();
        hiss += 0.5 * ((white - previousNoise) - hiss);
        previousNoise = white;

        const double voiceLevel = envelopeAt(voiceShape, t - 0.08, length - 0.08);
        const double hissLevel = 0.7 * envelopeAt(hissShape, t, 0.3) + 0.05 * envelopeAt(voiceShape, t, length);
        out[i] = static_cast<float>(voiceLevel * growl * buzz + hissLevel * hiss);
    }
    finish(out, 0.7);
    return out;
}

Samples levelWon()
{
    // Ratio 1 with a deep, envelope-following index is the classic FM brass.
    const double beat = 0.135;
    const Voice brass{{0.025, 1.2, 0.12}, 1.0, 2.4};
    const Step melody[] = {
        {0, 1, "G4"}, {1, 1, "C5"}, {2, 1, "E5"}, {3, 2, "G5"},
        {5, 6, "C6"},
    };
    // The final chord rings under the top note.
    const Step chord[] = {{5, 6, "C4"}, {5, 6, "E5"}, {5, 6, "G4"}};
    Samples out = silence(11 * beat);
    addSteps(out, beat, melody, brass, 1.0);
    addSteps(out, beat, chord, brass, 0.45);
    finish(out, 0.7);
    return out;
}

// In both loops every note, tail included, ends before the last beat is over,
// so the file ends in silence exactly as it begins and repeats without a seam.

Samples playLoop()
{
    const double eighth = 0.25; // 120 beats a minute
    const Voice pluck{{0.004, 0.22, 0.03}, 1.0, 1.4};
    const Voice bass{{0.006, 0.35, 0.04}, 1.0, 0.7};
    const Voice tick{{0.002, 0.05, 0.02}, 3.0, 0.6};

    // C - Am - F - G, two beats (four eighths) each.
    const Step melody[] = {
        {0, 0.9, "C5"}, {1, 0.9, "E5"}, {2, 0.9, "G5"}, {3, 0.9, "E5"},
        {4, 1.8, "A5"}, {6, 0.9, "G5"}, {7, 0.9, "E5"},
        {8, 0.9, "F5"}, {9, 0.9, "A5"}, {10, 1.8, "C6"},
        {12, 0.9, "B5"}, {13, 0.9, "G5"}, {14, 0.9, "D5", 0.8}, {15, 0.8, "G4", 0.7},
    };
    const Step bassLine[] = {
        {0, 1.8, "C3"}, {2, 1.8, "G3"}, {4, 1.8, "A2"}, {6, 1.8, "E3"},
        {8, 1.8, "F2"}, {10, 1.8, "C3"}, {12, 1.8, "G2"}, {14, 1.7, "D3"},
    };
    // Off-beat chord ticks keep it bouncing.
    const Step offbeats[] = {
        {1, 0.6, "E4"}, {1, 0.6, "G4"}, {3, 0.6, "E4"}, {3, 0.6, "G4"},
        {5, 0.6, "E4"}, {5, 0.6, "A4"}, {7, 0.6, "E4"}, {7, 0.6, "A4"},
        {9, 0.6, "F4"}, {9, 0.6, "A4"}, {11, 0.6, "F4"}, {11, 0.6, "A4"},
        {13, 0.6, "D4"}, {13, 0.6, "B4"}, {15, 0.6, "D4"}, {15, 0.6, "B4"},
    };
    Samples out = silence(16 * eighth);
    addSteps(out, eighth, melody, pluck, 1.0);
    addSteps(out, eighth, bassLine, bass, 0.8);
    addSteps(out, eighth, offbeats, tick, 0.25);
    finish(out, 0.6);
    return out;
}

Samples titleJingle()
{
    const double beat = 0.4; // a slow waltz, four bars of three
    // A non-integer ratio puts the overtones off the harmonic series: a struck
    // metal tine, as in a music box.
    const Voice tine{{0.003, 0.5, 0.08}, 3.5, 0.4};
    const Voice pad{{0.01, 0.45, 0.06}, 1.0, 0.5};

    // G - C - D - G
    const Step melody[] = {
        {0, 1, "D5"}, {1, 1, "G5"}, {2, 1, "B5"},
        {3, 1.5, "C6"}, {4.5, 0.5, "B5"}, {5, 1, "A5"},
        {6, 1, "F#5"}, {7, 1, "A5"}, {8, 1, "D6"},
        {9, 1.5, "B5"}, {10.5, 0.5, "A5"}, {11, 0.9, "G5"},
    };
    // Um-pa-pa: the root on the first beat, the chord on the other two.
    const Step accompaniment[] = {
        {0, 1, "G2"}, {1, 0.9, "B3", 0.6}, {1, 0.9, "D4", 0.6}, {2, 0.9, "B3", 0.6}, {2, 0.9, "D4", 0.6},
        {3, 1, "C3"}, {4, 0.9, "C4", 0.6}, {4, 0.9, "E4", 0.6}, {5, 0.9, "C4", 0.6}, {5, 0.9, "E4", 0.6},
        {6, 1, "D3"}, {7, 0.9, "A3", 0.6}, {7, 0.9, "F#4", 0.6}, {8, 0.9, "A3", 0.6}, {8, 0.9, "F#4", 0.6},
        {9, 1, "G2"}, {10, 0.9, "B3", 0.6}, {10, 0.9, "D4", 0.6}, {11, 0.85, "B3", 0.6}, {11, 0.85, "D4", 0.6},
    };
    Samples out = silence(12 * beat);
    addSteps(out, beat, melody, tine, 1.0);
    addSteps(out, beat, accompaniment, pad, 0.5);
    finish(out, 0.6);
    return out;
}

} // namespace synth
