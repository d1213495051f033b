// Has ffmpeg speak a word and its sentence, and film its scene with both.
#pragma once

#include "catalog/Word.h"

namespace pelinor::service {

// Writes the two sounds and the movie under the media folder, or throws a Failure.
void recordWord(const Word& word, const QString& mediaFolder);

} // namespace pelinor::service
