// Scrapping a word, wherever the learner does it.
#pragma once

#include <QString>

namespace pelinor {

// Sends the opposite of `isScraped` ("Y" or "N") for the word, and returns that.
QString toggleScrap(const QString& vocaIdx, const QString& isScraped);

} // namespace pelinor
