/*
 * Builds a card for each word, hides them until the last has its pictures, then adds the arrows
 * and tabs. Arrows and tabs both go through setCurrentWord(), which slides the card container;
 * tweenUpdate() resizes the cards on the way, and the chosen card becomes active when the slide
 * ends. Cards and tabs share the word's index, with currentWord_ as the present choice.
 */
#include "selectWords/SelectWords.h"

#include "common/components/TopComponent.h"
#include "selectWords/components/CardClip.h"
#include "selectWords/components/WordClip.h"

namespace pelinor {
namespace {

constexpr double kCardPitch = 660;
constexpr double kSideScale = 0.7;

} // namespace

SelectWords::SelectWords() : PageSprite("SelectWords")
{
    child<TopComponent>("topMc");
}

CardClip* SelectWords::card(int index) const
{
    return index >= 0 && index < std::ssize(cardGroup_) ? cardGroup_[size_t(index)] : nullptr;
}

void SelectWords::onLoadComplete(const Xml& reply)
{
    data().selectWordInfo = reply;
    const std::vector<Xml> words = reply.children("word");
    // Stops before the clamp below, whose upper bound must not be less than 1.
    if (words.empty())
        return busy().removeLoading();
    busy().addLoading();

    cardContainer_.setVisible(false);
    for (const Xml& word : words) {
        CardClip& added = cardContainer_.add<CardClip>();
        added.setInputData(word);
        added.moveTo(570 + kCardPitch * double(cardGroup_.size()), 290);
        added.setScale(kSideScale);
        cardGroup_.push_back(&added);
        listen(added, CardClip::COMPLETE, [this] {
            if (++cardsComplete_ == cardGroup_.size())
                show();
        });
    }
    // The reply counts from 1 and may be out of range: with five words, 0 gives index 0 and 9
    // gives index 4.
    currentWord_ = std::clamp(reply["currentWord"].toInt(), 1, int(words.size())) - 1;
    card(currentWord_)->setScale(1);
    card(currentWord_)->setIsActivate(true);
    // Cancels the card's own offset: card 2 stands at 1890 in a container at -1320, so it appears
    // at 570.
    cardContainer_.setX(-kCardPitch * currentWord_);
}

void SelectWords::show()
{
    cardContainer_.setVisible(true);
    const auto addArrow = [this](const char* art, const char* name, double x, int step) {
        KovBtn& arrow = add<KovBtn>(art);
        arrow.setName(name);
        arrow.moveTo(x, 230);
        arrow.onClick([this, step] { setCurrentWord(currentWord_ + step); });
    };
    addArrow("leftBtn", "_btnL", 150, -1);
    addArrow("rightBtn", "_btnR", 920, +1);
    showArrows();

    Node& tabs = add<Node>();
    for (int index = 0; const Xml& word : data().selectWordInfo.children("word")) {
        WordClip& tab = tabs.add<WordClip>(word["status"].text(), index + 1,
                                           [this, index] { setCurrentWord(index); });
        tab.moveTo(73 + 110 * index++, 590);
        wordGroup_.push_back(&tab);
    }
    wordGroup_[size_t(currentWord_)]->onActivate();
    busy().removeLoading();
}

void SelectWords::showArrows()
{
    child("_btnL").setVisible(currentWord_ > 0);
    child("_btnR").setVisible(currentWord_ == 0 || card(currentWord_ + 1));
}

void SelectWords::setCurrentWord(int index)
{
    if (!card(index))
        return;
    playButtonSound();
    // The old card and tab are found through currentWord_, so they must be released before it
    // changes.
    card(currentWord_)->setIsActivate(false);
    wordGroup_[size_t(currentWord_)]->onDeactivate();
    wordGroup_[size_t(index)]->onActivate();
    currentWord_ = index;
    showArrows();

    const double targetX = -kCardPitch * index;
    // Measured from where the container is now, even in mid-slide: one card away takes 0.3 s,
    // three take 0.5 s.
    const double cardsAway = std::abs(targetX - cardContainer_.x()) / kCardPitch;
    tween(cardContainer_, 0.2s + 0.1s * cardsAway)
        .x(targetX)
        .onUpdate([this] { tweenUpdate(); })
        .onComplete([this] {
            card(currentWord_)->setIsActivate(true);
            card(currentWord_)->setScale(1);
        });
}

// The card ahead swells and its neighbours shrink.
void SelectWords::tweenUpdate()
{
    // The position in cards. Sliding from 0 to 1, 0.4 rounds up to card 1; sliding back from 3 to
    // 1, 2.4 rounds up to 3 and loses one, which gives card 2. Both are the card ahead.
    const double travelled = cardContainer_.x() / -kCardPitch;
    // The last step counts too: after a stall it may be the only one since the start.
    const int tweenNum = int(std::ceil(travelled)) - (travelled > currentWord_ ? 1 : 0);
    for (const int offset : {-1, 0, 1}) {
        // Beyond either end of the row card() gives null.
        if (CardClip* near = card(tweenNum + offset))
            tween(*near, 0.3s).scale(offset == 0 ? 1 : kSideScale);
    }
}

} // namespace pelinor
