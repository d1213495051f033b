#include "Instruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace pelinor::soundgen {

using namespace std::chrono_literals;
using std::numbers::pi;

namespace {

struct Envelope {
    Seconds attack;
    Seconds decay; // The time in which the level falls to 1/e.
    Seconds release;
};

struct Partial {
    double ratio;
    double gain;
};

struct Timbre {
    Envelope envelope;
    std::vector<Partial> partials;
    double damping = 0; // How much faster, per second and per harmonic, the overtones die.
    double slide = 0;   // Where the pitch starts, in octaves from the note.
};

constexpr Seconds kSlideTime = 22ms;

Seconds timeOf(std::size_t sample)
{
    return Seconds(double(sample) / kSampleRate);
}

// Rises from 0 to 1 with no corner at either end, since a corner is heard as a click.
double ramp(double progress)
{
    return (1 - std::cos(pi * std::clamp(progress, 0.0, 1.0))) / 2;
}

// Renders a note from `wave`, which is called once for each sample with its time.
Samples shape(const Envelope& envelope, Seconds held, auto wave)
{
    const Seconds end = held + envelope.release;
    Samples samples(sampleCount(end));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const Seconds time = timeOf(i);
        samples[i] = wave(time) * ramp(time / envelope.attack) * std::exp(-time / envelope.decay) *
                     ramp((end - time) / envelope.release);
    }
    return samples;
}

Samples tone(Note note, const Timbre& timbre)
{
    double phase = 0;
    return shape(timbre.envelope, note.held, [&](Seconds time) {
        const double hertz = note.hertz * std::exp2(timbre.slide * std::exp(-time / kSlideTime));
        phase += 2 * pi * hertz / kSampleRate;
        double sum = 0;
        for (const auto [ratio, gain] : timbre.partials) {
            const double fade = std::exp(-timbre.damping * (ratio - 1) * time.count());
            if (hertz * ratio < kSampleRate / 2.0)
                sum += gain * fade * std::sin(phase * ratio);
        }
        return sum;
    });
}

// White noise through a state-variable band-pass filter, which is stable up to about 8 kHz.
Samples noise(Note note, const Envelope& envelope)
{
    std::mt19937 random; // Always the same seed, so that every run writes the same files.
    const double tuning = 2 * std::sin(pi * note.hertz / kSampleRate);
    double low = 0;
    double band = 0;
    return shape(envelope, note.held, [&](Seconds) {
        const double white = 2 * double(random()) / double(std::mt19937::max()) - 1;
        low += tuning * band;
        band += tuning * (white - low - band);
        return band;
    });
}

} // namespace

Samples bass(Note note)
{
    // The overtones carry the line on a speaker too small for the fundamental.
    return tone(note, {.envelope = {6ms, 500ms, 50ms},
                       .partials = {{1, 1}, {2, 0.6}, {3, 0.3}, {4, 0.15}},
                       .damping = 2});
}

Samples bell(Note note)
{
    return tone(note, {.envelope = {3ms, 380ms, 220ms},
                       .partials = {{1, 1}, {2, 0.35}, {3, 0.1}, {4.2, 0.08}},
                       .damping = 3});
}

Samples brass(Note note)
{
    return tone(note, {.envelope = {18ms, 900ms, 90ms},
                       .partials = {{1, 0.7}, {2, 0.5}, {3, 0.35}, {4, 0.22}, {5, 0.13}, {6, 0.07}},
                       .damping = 0.6,
                       .slide = -0.04});
}

Samples chip(Note note)
{
    return tone(note, {.envelope = {4ms, 260ms, 35ms},
                       .partials = {{1, 1}, {3, 0.3}, {5, 0.14}, {7, 0.06}},
                       .damping = 1});
}

Samples marimba(Note note)
{
    return tone(note, {.envelope = {2ms, 150ms, 70ms},
                       .partials = {{1, 1}, {4, 0.35}, {9.2, 0.06}},
                       .damping = 12});
}

Samples pad(Note note)
{
    // The detuned partials beat slowly against the true ones, which keeps a long chord alive.
    return tone(note, {.envelope = {250ms, 5s, 350ms},
                       .partials = {{1, 0.7}, {1.004, 0.3}, {2, 0.2}, {1.995, 0.12}, {3, 0.06}}});
}

Samples pluck(Note note)
{
    return tone(note, {.envelope = {3ms, 240ms, 80ms},
                       .partials = {{1, 1}, {2, 0.5}, {3, 0.3}, {4, 0.15}, {5, 0.08}},
                       .damping = 5});
}

Samples bubble(Note note)
{
    return tone(note, {.envelope = {4ms, 60ms, 50ms}, .partials = {{1, 1}, {2, 0.1}}, .slide = -1});
}

Samples drum(Note note)
{
    return tone(note, {.envelope = {2ms, 70ms, 50ms}, .partials = {{1, 1}}, .slide = 1.5});
}

Samples shaker(Note note)
{
    return noise(note, {6ms, 22ms, 20ms});
}

Samples snare(Note note)
{
    return noise(note, {2ms, 55ms, 60ms});
}

Samples swish(Note note)
{
    return noise(note, {50ms, 120ms, 70ms});
}

} // namespace pelinor::soundgen
