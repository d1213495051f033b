/*
 * Keeps the effects as a table of written note lines and renders each entry into a sound under its
 * file name. The lines of an entry start together, share one step length and are mixed into one
 * sound, which is levelled last. A line's gain therefore only sets its balance against the other
 * lines of its entry, not the final loudness.
 */
#include "Effects.h"

#include "Score.h"

namespace pelinor::soundgen {

using namespace std::chrono_literals;

namespace {

// In decibels from full scale, as an RMS value: 10^(-21/20) is about 0.089, so a peak may reach
// some 11 times that before writeMp3 refuses the sound as clipping.
constexpr double kLevel = -21;

// MP3 smears a sharp attack backwards; without room for that, the file would open with a click.
constexpr Seconds kLeadIn = 8ms;

// The lines may differ in length, and the sound lasts until the last release has died away. In
// effect_ready.mp3 the third marimba note starts at step 6, 8 + 6 * 110 = 668 ms in, is held for
// two steps and rings for its 70 ms release, so the file ends at 958 ms.
struct Effect {
    std::string name;
    Seconds step;
    std::vector<Line> lines;
};

// clang-format off
const Effect kEffects[] = {
    {"button_basic.mp3", 50ms, {
        {marimba, 1,   0, "G5"},
        {bubble,  0.6, 0, "G4"}}},
    {"pop_basic.mp3", 70ms, {
        {bubble,  1,   0, "E5 C6 -"}}},
    // Over before the go signal replaces it, 1.05 s in.
    {"effect_ready.mp3", 110ms, {
        {chip,    1,   0, "G4 - . G4 - . G4 -"},
        {marimba, 0.5, 0, "G5 - . G5 - . G5 -"}}},
    {"effect_go.mp3", 110ms, {
        {chip,    1,   0, "C6       - - -"},
        {brass,   0.6, 0, "C5+E5+G5 - - -"},
        {snare,   1,   0, "A6"}}},
    {"effect_correct.mp3", 75ms, {
        {bell,    1,   0, "G5 C6 E6 - -"}}},
    {"effect_wrong.mp3", 70ms, {
        {chip,    1,   0, "Eb4 - A3 - - -"},
        {pluck,   0.5, 0, "Eb4 - A3 - - -"}}},
    {"effect_myword.mp3", 60ms, {
        {bubble,  1,   0, "A5"},
        {bell,    0.5, 0, ".  A5+E6 -"}}},
    {"effect_flipcard.mp3", 40ms, {
        {swish,   1,   0, "C6 G6 D7"},
        {bubble,  0.2, 0, ".  .  .  D5"}}},
    {"effect_selectalphabet.mp3", 50ms, {
        {pluck,   1,   0, "D5+A5 -"}}},
    {"effect_crush.mp3", 35ms, {
        {drum,    0.6, 0, "A3 -"},
        {snare,   1,   0, "G6 C6 E6 A5 -"},
        {marimba, 0.2, 0, ".  B5 F6 D6"}}},
    {"effect_spin.mp3", 22ms, {
        {marimba, 1,   0, "C5 . E5 . G5 . . D6"},
        {shaker,  1,   0, "C7 . C7 . C7 . . C7"}}},
    {"effect_message.mp3", 45ms, {
        {swish,   0.5, 0, "G6"},
        {marimba, 1,   0, ".  B5 - G5 - -"}}},
    // The screens stop it when their count ends, so it has to outlast a long count.
    {"effect_score.mp3", 35ms, {
        {chip,    1,   0, "C5 . G5 . C5 . G5 . D5 . A5 . D5 . A5 . E5 . B5 . E5 . B5 . "
                          "F5 . C6 . F5 . C6 . G5 . D6 . G5 . D6 . A5 . E6 . A5 . E6 . "
                          "G5 . D6 . G5 . D6 . A5 . E6 . A5 . E6 . G5 . D6 . G5 . D6 . "
                          "A5 . E6 . A5 . E6 . G5 . D6 . G5 . D6 . A5 . E6 . A5 . E6 . "
                          "G5 . D6 . G5 . D6 . A5 . E6 . A5 . E6 . B5 . G6 . B5 . G6 . C6 -"}}},
    {"effect_bonus.mp3", 50ms, {
        {chip,    0.6, 0, "D5 G5 B5 D6 G6"},
        {bell,    0.6, 0, ".  .  .  .  D6+G6 - - - -"}}},

    {"pop_dayclear.mp3", 125ms, {
        {bell,    1,    0,   "E5    G5 C6 - A5    B5 C6+E6    - - - - -"},
        {pluck,   0.4, -0.3, "C4+G4 -  -  - F4+A4 -  E4+G4+C5 - - - - -"},
        {bass,    0.5,  0,   "C3    -  -  - F3    -  C3       - - - - -"}}},
    {"pop_levelup.mp3", 65ms, {
        {chip,    0.7,  0,   "C5 E5 G5 C6 D5 F#5 A5 D6 E5 G#5 B5 E6"},
        {bell,    0.5,  0.3, ".  .  .  .  .  .   .  .  .  .   .  .  B5+E6+G#6 - - - - - - - - -"},
        {brass,   0.4, -0.3, "C4 -  -  -  D4 -   -  -  E4 -   -  -  E4+G#4+B4 - - - - - - - - -"}}},
    {"pop_bossclear.mp3", 120ms, {
        {brass,   1,    0,   "F5     - D5 F5 G5    - E5 G5 A5        - - - - - - -"},
        {brass,   0.4, -0.3, "Bb3+F4 - -  -  C4+G4 - -  -  D4+A4+F#5 - - - - - - -"},
        {bass,    0.6,  0,   "Bb2    - -  -  C3    - -  -  D3        - - - - - - -"},
        {snare,   0.9,  0.2, "A6     . .  .  A6    . A6 A6 A6        - -"}}},
    {"pop_courseclear.mp3", 135ms, {
        {brass,   1,    0,   "G4    C5 E5 G5 - E5 A5    - F5 B5    - G5 C6       - - - - - - -"},
        {brass,   0.4, -0.3, "C4+E4 -  -  -  - -  F4+A4 - -  G4+D5 - -  E4+G4+C5 - - - - - - -"},
        {bell,    0.4,  0.4, ".     .  .  .  . .  .     . .  .     . .  C6 E6 G6 C7 - - - -"},
        {bass,    0.6,  0,   "C3    -  -  -  - -  F2    - -  G2    - -  C3       - - - - - - -"},
        {snare,   0.8,  0.2, ".     .  .  A6 . .  A6    . .  A6   A6 A6 A6       - -"}}},
};
// clang-format on

} // namespace

// No chord is passed to play, so the lines must spell out their notes: a bare digit such as 3
// would throw std::invalid_argument.
std::map<std::string, Sound> renderEffects()
{
    std::map<std::string, Sound> sounds;
    for (const Effect& effect : kEffects) {
        // The lookup creates an empty sound the first time. Names must be unique, since a second
        // entry of the same name would be mixed on top of the first.
        Sound& sound = sounds[effect.name];
        for (const Line& line : effect.lines)
            play(sound, line, {.step = effect.step, .start = kLeadIn});
        // This has to follow the last line, because the gain is worked out from the loudest moment
        // of the whole mix.
        sound.setLevel(kLevel);
    }
    return sounds;
}

} // namespace pelinor::soundgen
