/*
 * Renders the background tracks from a table of bars, each a chord with a melody. For every bar,
 * the lead plays the melody and the backing lines are played again over that bar's chord, while
 * the start time moves on by one bar. The finished mix then gets its room, is folded into a loop
 * and is levelled, in that order.
 */
#include "Music.h"

#include "Score.h"

#include <array>

namespace pelinor::soundgen {

using namespace std::chrono_literals;

namespace {

// This is 8 dB under the level of the effects, or about 0.4 times their amplitude.
constexpr double kLevel = -29;
constexpr int kStepsPerBeat = 2;
// Must stay the number of steps written in each melody and backing line. With two steps to a beat,
// a bar has four beats.
constexpr int kStepsPerBar = 8;

// The root and the fifth for the bass, then three notes voiced around middle C.
using Chord = std::array<std::string_view, 5>;

// The melody is not checked for length: a ninth step would sound over the next bar, and a missing
// one leaves a gap. A hold reaches back only within its own bar, so a bar that opens with a hold
// is silent until its first note.
struct Bar {
    Chord chord;
    std::string_view melody;
};

struct Track {
    std::string name;
    int beatsPerMinute;
    // At 132 beats per minute a step is 227 ms, so a swing of 0.25 plays every second step 57 ms
    // late.
    double swing;
    Instrument lead;
    std::vector<Line> backing; // One bar long, and played over each bar's chord.
    std::vector<Bar> bars;
};

// clang-format off
constexpr Chord A  {"A2",  "E3", "A3",  "C#4", "E4"};
constexpr Chord Am {"A2",  "E3", "A3",  "C4",  "E4"};
constexpr Chord Bb {"Bb2", "F3", "Bb3", "D4",  "F4"};
// Digits in the backing count from 1 along this list: over this chord, 1 plays C3 and 3+4+5 plays
// G3, C4 and E4.
constexpr Chord C  {"C3",  "G2", "G3",  "C4",  "E4"};
constexpr Chord Dm {"D3",  "A2", "A3",  "D4",  "F4"};
constexpr Chord Em {"E2",  "B2", "G3",  "B3",  "E4"};
constexpr Chord F  {"F2",  "C3", "A3",  "C4",  "F4"};
constexpr Chord G  {"G2",  "D3", "G3",  "B3",  "D4"};
constexpr Chord Gm {"G2",  "D3", "G3",  "Bb3", "D4"};

// Tempo and number of bars fix a loop's length, which has to avoid the lengths that writeMp3
// cannot keep exact. These tracks have 16 bars each and come to 1512000, 1282909 and 1128960
// samples, which are 576, 733 and 0 past a multiple of 1152. Work this out again after changing
// either. Drum and shaker steps such as A1 and G8 are true note names, so they stay the same over
// every chord.
const Track kTracks[] = {
    {.name = "bgm_basic.mp3", .beatsPerMinute = 112, .swing = 0, .lead = bell,
     .backing = {
        {pad,    0.13,  0.3, "3+4+5 -  -  -  -  -  -  - "},
        {pluck,  0.30, -0.4, "3     4  5  4  3  4  5  4 "},
        {bass,   0.55,  0,   "1     -  -  1  2  -  -  . "},
        {drum,   0.45,  0,   "A1    .  .  .  A1 .  .  . "},
        {shaker, 0.30,  0.5, ".     .  G8 .  .  .  G8 G8"}},
     .bars = {
        {C,  "E5  -   -   G5  E5  -   C5  -  "}, {G,  "D5  -   -   G5  D5  -   B4  -  "},
        {Am, "C5  -   E5  -   A5  -   G5  E5 "}, {F,  "F5  -   E5  -   C5  -   -   .  "},
        {C,  "E5  -   -   G5  E5  -   C5  -  "}, {Am, "A4  -   C5  -   E5  -   G5  -  "},
        {Dm, "F5  -   -   E5  D5  -   C5  -  "}, {G,  "D5  -   -   -   .   .   E5  G5 "},
        {F,  "A5  -   -   G5  A5  -   C6  -  "}, {G,  "B5  -   -   A5  G5  -   D5  -  "},
        {Em, "G5  -   -   E5  G5  -   B5  -  "}, {Am, "A5  -   -   -   E5  -   .   .  "},
        {F,  "F5  -   A5  -   G5  -   F5  -  "}, {G,  "D5  -   G5  -   F5  -   D5  -  "},
        {C,  "E5  -   -   D5  C5  -   -   -  "}, {G,  ".   .   G4  -   B4  -   D5  -  "}}},

    {.name = "bgm_minigame.mp3", .beatsPerMinute = 132, .swing = 0.25, .lead = marimba,
     .backing = {
        {chip,   0.12, -0.4, ".  3+4+5 .  3+4+5 .  3+4+5 .  3+4+5"},
        {bass,   0.50,  0,   "1  .     2  .     1  .     2  .    "},
        {drum,   0.50,  0,   "A1 .     .  .     A1 .     .  .    "},
        {snare,  0.45,  0.1, ".  .     A6 .     .  .     A6 .    "},
        {shaker, 0.22,  0.5, "G8 G8    .  G8    G8 G8    .  G8   "}},
     .bars = {
        {F,  "F5  .   A5  F5  C5  .   F5  G5 "}, {Dm, "A5  A5  G5  F5  D5  -   .   .  "},
        {Bb, "D5  .   F5  D5  Bb4 .   D5  F5 "}, {C,  "G5  G5  F5  E5  C5  -   .   .  "},
        {F,  "F5  .   A5  F5  C5  .   F5  G5 "}, {Dm, "A5  A5  C6  A5  F5  -   .   D5 "},
        {C,  "E5  G5  Bb5 G5  E5  C5  D5  E5 "}, {F,  "F5  .   C5  .   F5  -   .   .  "},
        {Bb, "Bb5 -   .   Bb5 A5  G5  F5  .  "}, {C,  "G5  -   .   E5  C5  E5  G5  .  "},
        {Am, "A5  -   .   A5  G5  F5  E5  .  "}, {Dm, "F5  -   .   D5  A4  D5  F5  .  "},
        {Gm, "G5  .   Bb5 G5  D5  .   G5  A5 "}, {C,  "Bb5 A5  G5  F5  E5  .   G5  .  "},
        {F,  "F5  A5  C6  A5  F5  -   .   .  "}, {C,  "C5  .   C5  .   C5  D5  E5  .  "}}},

    {.name = "bgm_bossgame.mp3", .beatsPerMinute = 150, .swing = 0, .lead = brass,
     .backing = {
        {pad,    0.13,  0.4, "3+4+5 -  -  -     -  -  -     - "},
        {pluck,  0.24, -0.4, "3+4+5 .  .  3+4+5 .  .  3+4+5 . "},
        {bass,   0.60,  0,   "1     1  1  1     1  1  2     1 "},
        {drum,   0.85,  0,   "A1    .  .  A1    A1 .  .     . "},
        {snare,  0.90,  0.1, ".     .  E6 .     .  .  E6    . "},
        {shaker, 0.35,  0.5, "G8    G8 G8 G8    G8 G8 G8    G8"}},
     .bars = {
        {Dm, "D5  -   .   D5  F5  -   E5  D5 "}, {Dm, "A4  -   -   -   .   A4  C5  A4 "},
        {Bb, "D5  -   .   D5  F5  -   G5  F5 "}, {C,  "E5  -   -   -   C5  -   .   .  "},
        {Dm, "D5  -   .   D5  F5  -   E5  D5 "}, {Dm, "A5  -   -   -   .   A5  G5  F5 "},
        {Gm, "G5  -   -   F5  D5  -   Bb4 -  "}, {A,  "C#5 -   -   -   E5  -   .   .  "},
        {Gm, "Bb5 -   -   A5  -   -   G5  -  "}, {Dm, "A5  -   -   F5  -   -   D5  -  "},
        {Bb, "F5  -   -   G5  -   -   F5  D5 "}, {F,  "C5  -   -   -   .   C5  F5  A5 "},
        {Gm, "Bb5 -   -   A5  -   -   G5  -  "}, {Bb, "F5  -   -   D5  -   -   F5  -  "},
        {A,  "E5  .   E5  .   A5  -   G5  F5 "}, {A,  "E5  -   C#5 -   A4  -   .   .  "}}},
};
// clang-format on

Sound render(const Track& track)
{
    Sound sound;
    // At 112 beats per minute this gives 60 / (112 * 2), or about 0.268 s a step.
    Timing timing{.step = 60.0s / (track.beatsPerMinute * kStepsPerBeat), .swing = track.swing};
    for (const Bar& bar : track.bars) {
        // The melody gets no chord, so it has to use note names rather than digits.
        play(sound, {track.lead, 1, 0, bar.melody}, timing);
        for (const Line& line : track.backing)
            play(sound, line, timing, bar.chord);
        // Swing is left out here: it delays steps within a bar, and the next bar still starts on
        // the beat.
        timing.start += timing.step * kStepsPerBar;
    }
    // The room comes before the wrap, so that reflections running past the end are carried into
    // the start as well. Levelling comes last because both steps change how loud the loudest
    // moment is.
    sound.addRoom();
    // After the last bar, the start time equals the length of the whole track: 16 bars of 1.6 s
    // make 25.6 s for bgm_bossgame.mp3.
    sound.wrap(timing.start);
    sound.setLevel(kLevel);
    return sound;
}

} // namespace

// A repeated name would replace the earlier track.
std::map<std::string, Sound> renderMusic()
{
    std::map<std::string, Sound> sounds;
    for (const Track& track : kTracks)
        sounds[track.name] = render(track);
    return sounds;
}

} // namespace pelinor::soundgen
