// The notation that the music and the effects are written in, and the playing of it.
#pragma once

#include "Instruments.h"
#include "Sound.h"

#include <span>
#include <string_view>

namespace pelinor::soundgen {

// What one instrument plays, as steps of equal length with spaces between them:
//   C4 F#5 Bb3   a note            1 2 3   that note of the current chord
//   C4+E4 3+4    notes together    -       hold the step before        .   rest
struct Line {
    Instrument instrument;
    double gain;
    double pan;
    std::string_view steps;
};

struct Timing {
    Seconds step;
    double swing = 0; // The share of a step by which every second step comes late.
    Seconds start{};
};

// Mixes the line into `sound`. Throws std::invalid_argument for a step that cannot be read.
void play(Sound& sound, const Line& line, const Timing& timing,
          std::span<const std::string_view> chord = {});

} // namespace pelinor::soundgen
