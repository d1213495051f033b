// Where the learner goes on leaving a word's episode.
#pragma once

#include "common/Data.h"

namespace pelinor {

enum class Direction { Next, Back };

struct Destination {
    bool operator==(const Destination&) const = default;

    Id screen;
    QString cellOrder;
};

// The index of the word with that `wordSeq` in a day's word list; 0 if there is none.
int indexOfWord(const Xml& wordList, const QString& cellOrder);

// `wasNew`: the word's status was "yet" when its episode began.
Destination destinationAfter(const Xml& wordList, const QString& cellOrder, bool wasNew,
                             Direction direction);

} // namespace pelinor
