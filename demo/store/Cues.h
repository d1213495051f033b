// The bubble cue of each movie: the one it was made with, until the cue editor saves another.
#pragma once

#include "media/MovieTiming.h"
#include "store/Database.h"

namespace pelinor::service {

Cue loadCue(Database& database, const Word& word);
void saveCue(Database& database, const Word& word, const Cue& cue);

} // namespace pelinor::service
