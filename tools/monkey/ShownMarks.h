// The marks that the screens show for their words, as the learner sees them: the stamps and stars
// of the word cards, of the day-clear rows and of an episode, the tabs under the cards, and the
// list of my words that a row or the card review puts a word on.
#pragma once

#include "runtime/display/Stage.h"
#include "support/ScriptedService.h"

namespace pelinor::monkey {

struct ShownMark {
    QString vocaIdx;
    QString where;
    harness::WordMarks marks; // Empty where the screen does not show it.
};

std::vector<ShownMark> shownMarks(const Stage& stage, const harness::ScriptedService& service);

} // namespace pelinor::monkey
