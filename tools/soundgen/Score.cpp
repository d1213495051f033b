/*
 * Reads the step notation and mixes the notes it describes into a sound. For each step that starts
 * a note, play counts the holds after it to get the length, looks up digits in the chord, turns
 * names into frequencies and has the instrument render them.
 */
#include "Score.h"

#include <cmath>
#include <ranges>
#include <stdexcept>
#include <string>

namespace pelinor::soundgen {

namespace {

// Empty pieces are dropped, so the tables can pad their columns with extra spaces. The results
// point into `text`, which must outlive them.
std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> words;
    for (const auto word : std::views::split(text, separator)) {
        if (!word.empty())
            words.emplace_back(word.begin(), word.end());
    }
    return words;
}

double hertzOf(std::string_view name)
{
    // The position of a letter is its number of semitones above C, with spaces standing in for the
    // black keys: E is 4 and F is 5.
    constexpr std::string_view kLetterOfSemitone = "C D EF G A B";
    constexpr int kSemitoneOfA4 = 57;

    const std::size_t letter = kLetterOfSemitone.find(name.front());
    const int octave = name.back() - '0';
    const std::string_view accidental = name.substr(1, name.size() - 2);
    const int shift = accidental == "#" ? 1 : accidental == "b" ? -1 : 0;
    if (letter == std::string_view::npos || octave < 0 || octave > 9 ||
        (shift == 0 && !accidental.empty()))
        throw std::invalid_argument("Not a note: " + std::string(name));

    // A4 gives 12 * 4 + 9 = 57 and so 440 Hz; Bb3 gives 36 + 11 - 1 = 46, eleven semitones lower,
    // about 233 Hz.
    const int semitone = 12 * octave + int(letter) + shift;
    return 440 * std::exp2((semitone - kSemitoneOfA4) / 12.0);
}

std::string_view resolve(std::string_view name, std::span<const std::string_view> chord)
{
    // A character below '1' wraps round to a huge index, fails the bounds test and is returned
    // unchanged.
    const auto index = std::size_t(name.front() - '1');
    return name.size() == 1 && index < chord.size() ? chord[index] : name;
}

Seconds startOf(std::size_t step, const Timing& timing)
{
    return timing.start + timing.step * (double(step) + (step % 2 == 1 ? timing.swing : 0));
}

} // namespace

void play(Sound& sound, const Line& line, const Timing& timing,
          std::span<const std::string_view> chord)
{
    const auto steps = split(line.steps, ' ');
    for (std::size_t step = 0; step < steps.size(); ++step) {
        if (steps[step] == "." || steps[step] == "-")
            continue;
        std::size_t end = step + 1;
        while (end < steps.size() && steps[end] == "-")
            ++end;

        const Seconds start = startOf(step, timing);
        for (const std::string_view name : split(steps[step], '+')) {
            // The end is swung like the start, so a note stops being held just when the next step
            // begins.
            const Note note{hertzOf(resolve(name, chord)), startOf(end, timing) - start};
            sound.add(line.instrument(note), start, line.gain, line.pan);
        }
    }
}

} // namespace pelinor::soundgen
