// Scrapping a word, wherever the learner does it.
#pragma once

#include <QString>

namespace pelinor {

// Sends the opposite of `isScraped` ("Y" or "N") for the word, and returns that, for a star that
// shows it at once: a failure that loses it has it sent again at the network dialog's retry.
QString toggleScrap(const QString& vocaIdx, const QString& isScraped);

// Puts the word on the scrapped list ("Y") or the memorised one ("N"), for a list that is read
// again from the service, at the retry too.
void moveWord(const QString& vocaIdx, const QString& isScraped);

} // namespace pelinor
