// The plan of a word's movie: the sentence is spoken, then the word alone, and the bubble flies
// for each. It follows from the text alone, so replies need not look at the made files.
#pragma once

#include "catalog/Word.h"

#include <QPointF>

#include <chrono>

namespace pelinor::service {

using Seconds = std::chrono::duration<double>;

struct MovieTiming {
    Seconds sentenceStart;
    Seconds wordStart;
    Seconds length;
};

// When the word bubble flies, and from where to where, in percent of the frame.
struct Cue {
    Seconds first;
    Seconds second;
    QPointF start;
    QPointF end;
};

MovieTiming movieTiming(const Word& word);
Cue movieCue(const Word& word);

} // namespace pelinor::service
