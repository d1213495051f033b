// Which of the learner's words are shown, and the way into them.
#pragma once

#include "common/Data.h"

namespace pelinor {

// Opens the scrapped words, newest first, with every part of speech.
void openMyWordsAfresh();

} // namespace pelinor
