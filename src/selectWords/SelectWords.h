// The carousel of a day's words: a sliding row of cards above a row of numbered tabs.
#pragma once

#include "common/Screen.h"

namespace pelinor {

class CardClip;
class WordClip;

class SelectWords : public PageSprite, public Singleton<SelectWords> {
public:
    SelectWords();

    // Slides to that card. An index that no card has is ignored.
    void setCurrentWord(int index);

private:
    void onLoadComplete(const Xml& reply) override;
    void show();
    void showArrows();
    void tweenUpdate();
    CardClip* card(int index) const;

    Node& cardContainer_ = child<Node>("cardContainer");
    std::vector<CardClip*> cardGroup_;
    std::vector<WordClip*> wordGroup_;
    size_t cardsComplete_ = 0;
    int currentWord_ = 0;
};

} // namespace pelinor
