// A stretch of stereo sound, and what a mixing desk does to it.
#pragma once

#include <chrono>
#include <cstddef>
#include <span>
#include <vector>

namespace pelinor::soundgen {

using Seconds = std::chrono::duration<double>;
using Samples = std::vector<double>;

inline constexpr int kSampleRate = 44100;

std::size_t sampleCount(Seconds length);

class Sound {
public:
    struct Frame {
        double left = 0;
        double right = 0;
    };

    // Mixes mono samples in, growing to fit them. `pan` runs from -1 (left) to 1 (right).
    void add(const Samples& samples, Seconds start, double gain, double pan);

    // Adds the reflections of a small room, which lengthen the sound a little.
    void addRoom();

    // Makes a loop of that length: whatever rings on past its end is mixed into its start.
    void wrap(Seconds length);

    // Sets the RMS level of the loudest moment, in decibels below full scale.
    void setLevel(double decibels);

    std::span<const Frame> frames() const { return frames_; }

private:
    std::vector<Frame> frames_;
};

} // namespace pelinor::soundgen
