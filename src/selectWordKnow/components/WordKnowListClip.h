// A word that the learner can mark as known: a row of its own, or one half of a pair row.
#pragma once

#include "common/components/WordRow.h"

namespace pelinor {

class WordKnowListClip : public WordRow {
public:
    explicit WordKnowListClip(Art art = "WordKnowListClip") : WordRow(std::move(art)) {}

    void setInputData(const Xml& word, bool loadsPicture = true);
    int wordSeq() const { return word()["wordSeq"].toInt(); }
    bool isKnow() const { return isKnow_; }

private:
    bool isKnow_ = false;
};

// One expression with its two meanings. A meaning too long for its place scrolls through it.
class MultiWordKnowListClip : public Clip {
public:
    MultiWordKnowListClip() : Clip("MultiWordKnowListClip") {}

    // Returns the halves in use: only the first when there is no partner.
    std::vector<WordKnowListClip*> imputData(const Xml& first, const Xml& partner);

private:
    void showMeaning(Node& half, const QString& meaning);
};

} // namespace pelinor
