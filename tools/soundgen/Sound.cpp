/*
 * Mixes mono notes into stereo frames and finishes the result. All steps work in place on the same
 * frames, so their order matters: adding notes and room can lengthen the sound, wrapping cuts it
 * to its loop, and levelling measures whatever is there when it is called.
 */
#include "Sound.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pelinor::soundgen {

using namespace std::chrono_literals;

namespace {

// A negative gain flips the reflection's polarity.
struct Reflection {
    Seconds delay;
    double gain;
    double pan;
};

// The delays share no factor, so that the room does not ring at one pitch.
constexpr Reflection kRoom[] = {
    {29ms, 0.14, -1},  {43ms, 0.14, 1},  {71ms, -0.10, -1},  {97ms, -0.10, 1},
    {139ms, 0.07, -1}, {173ms, 0.06, 1}, {223ms, -0.03, -1}, {271ms, -0.03, 1},
};

// The ear sums energy over about this long, so measuring over it makes a tap and a fanfare of one
// level seem equally loud.
constexpr Seconds kMoment = 200ms;

double power(Sound::Frame frame)
{
    return (frame.left * frame.left + frame.right * frame.right) / 2;
}

// Slides a window of 8820 samples along by adding the newest frame and dropping the oldest. The
// sum is divided by the full window even for a shorter sound, so a steady 50 ms tap measures half
// its own RMS.
double loudestMomentRms(std::span<const Sound::Frame> frames)
{
    const std::size_t window = sampleCount(kMoment);
    double energy = 0;
    double highest = 0;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        energy += power(frames[i]);
        if (i >= window)
            energy -= power(frames[i - window]);
        highest = std::max(highest, energy);
    }
    return std::sqrt(highest / double(window));
}

} // namespace

std::size_t sampleCount(Seconds length)
{
    return std::size_t(std::lround(length.count() * kSampleRate));
}

void Sound::add(const Samples& samples, Seconds start, double gain, double pan)
{
    // Maps pan to an angle from 0 to 90 degrees, which keeps the total power constant: the centre
    // gives each side 0.707 of the gain, and -1 gives the left all of it.
    const double angle = (pan + 1) * std::numbers::pi / 4;
    const double left = gain * std::cos(angle);
    const double right = gain * std::sin(angle);
    const std::size_t offset = sampleCount(start);
    frames_.resize(std::max(frames_.size(), offset + samples.size()));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        frames_[offset + i].left += left * samples[i];
        frames_[offset + i].right += right * samples[i];
    }
}

void Sound::addRoom()
{
    // The mono copy is taken first because add changes the frames, and otherwise later reflections
    // would echo the earlier ones.
    Samples dry;
    for (const Frame& frame : frames_)
        dry.push_back((frame.left + frame.right) / 2);
    for (const Reflection& reflection : kRoom)
        add(dry, reflection.delay, reflection.gain, reflection.pan);
}

void Sound::wrap(Seconds length)
{
    const std::size_t count = sampleCount(length);
    for (std::size_t i = count; i < frames_.size(); ++i) {
        // The remainder folds in tails longer than the loop too. Targets lie below `count` and
        // sources at or above it, so nothing is folded twice. The length must be at least one
        // sample.
        frames_[i % count].left += frames_[i].left;
        frames_[i % count].right += frames_[i].right;
    }
    frames_.resize(count);
}

void Sound::setLevel(double decibels)
{
    // The sound must not be silent, since its loudest moment is the divisor.
    const double gain = std::pow(10, decibels / 20) / loudestMomentRms(frames_);
    for (Frame& frame : frames_) {
        frame.left *= gain;
        frame.right *= gain;
    }
}

} // namespace pelinor::soundgen
