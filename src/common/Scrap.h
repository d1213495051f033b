// Scrapping a word, wherever the learner does it.
#pragma once

#include "runtime/core/Singleton.h"

#include <QString>

#include <functional>

namespace pelinor {

// Tells every star when the learner scraps a word or takes it back, so that the stars of one word
// agree, however many stages have one up.
class Scraps : public Object, public Singleton<Scraps> {
public:
    // The word's vocaIdx and its mark now, "Y" or "N".
    static constexpr Event<QString, QString> TOGGLED{"TOGGLED"};
};

// Calls `show` with the word's mark each time the learner scraps the word that `word` names then,
// or takes it back, on this star or on another of the same word, for as long as `star` lives.
void followScraps(Object& star, std::function<QString()> word,
                  std::function<void(const QString& isScraped)> show);

// Sends the opposite of `isScraped` ("Y" or "N") for the word and tells the stars. They show it at
// once, so a failure that loses it has it sent again at the network dialog's retry.
void toggleScrap(const QString& vocaIdx, const QString& isScraped);

// Puts the word on the scrapped list ("Y") or the memorised one ("N"), for a list that drops it at
// once: like a star's, a move that a failure loses is sent again at the retry.
void moveWord(const QString& vocaIdx, const QString& isScraped);

} // namespace pelinor
