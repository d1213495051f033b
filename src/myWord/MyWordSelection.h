// The way into the learner's words from the course screens.
#pragma once

namespace pelinor {

// Opens the scrapped words, newest first, with every part of speech.
void openMyWordsAfresh();

} // namespace pelinor
