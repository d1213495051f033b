/*
 * Estimates from letter counts when a movie's speech starts, how long the movie runs and when the
 * bubble flies.
 */
#include "media/MovieTiming.h"

#include <algorithm>

using namespace std::chrono_literals;

namespace pelinor::service {
namespace {

constexpr Seconds kOpening = 0.5s;
constexpr Seconds kPerLetter = 0.065s; // The speaking voice's pace.
constexpr Seconds kPause = 1s;
constexpr Seconds kClosing = 1.5s;
constexpr Seconds kBubbleFlight = 1.3s;

} // namespace

MovieTiming movieTiming(const Word& word)
{
    // 20 letters give 0.5 + 1.3 + 1 = 2.8 seconds, and a movie of 4.3.
    const Seconds wordStart = kOpening + kPerLetter * word.english.text().size() + kPause;
    return {kOpening, wordStart, wordStart + kClosing};
}

Cue movieCue(const Word& word)
{
    const Seconds second = movieTiming(word).wordStart;
    const Seconds inSentence = kOpening + kPerLetter * word.english.before.size();
    // The first flight leaves at least 1.3 seconds before the second: with 16 of 20 letters before
    // the word, 1.54 becomes 1.5.
    return {std::min(inSentence, second - kBubbleFlight), second, {50, 46}, {74, 28}};
}

} // namespace pelinor::service
