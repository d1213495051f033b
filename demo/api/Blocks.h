// Runs of elements that several replies share. Each returns the element that it added to.
#pragma once

#include "api/Reply.h"
#include "study/Study.h"

namespace pelinor::service {

Element addWord(Element parent, const Word& word); // Its id, texts, pictures and sound.
Element addScrapMark(Element parent, const Word& word, const WordLists& lists);
Element addScript(Element parent, const Word& word, Database& database); // With the bubble cue.
Element addCounts(Element parent, const WordCounts& counts);
Element addLevel(Element parent, const Level& level);

} // namespace pelinor::service
