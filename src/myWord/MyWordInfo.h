// The card review: steps through the words of a my-words list on one card, loading page by page.
#pragma once

#include "common/components/PageSprite.h"
#include "myWord/MyWordListReply.h"
#include "runtime/core/Singleton.h"

namespace pelinor {

class MyWordCard;
class WordVideoHost;

class MyWordInfo : public PageSprite, public Singleton<MyWordInfo> {
public:
    // Raised by the card.
    static constexpr Event<> PREV_WORD{"PREV_WORD"};
    static constexpr Event<> NEXT_WORD{"NEXT_WORD"};
    static constexpr Event<> REMOVE_WORD{"REMOVE_WORD"};
    static constexpr Event<> PLAY_VIDEO{"PLAY_VIDEO"};

    MyWordInfo();

    void setPosition(double x = 0, double y = 0, Id id = {}) override;

    int nowNum() const { return nowNum_; } // Counted from 0.
    int wordCnt() const { return wordCnt_; }

private:
    void onLoadComplete(const Xml& reply) override;
    void showWord(int index);
    void stepBack();
    void stepForward();
    void removeWord();
    void slideOldCardTo(double x);
    void askAtEnd();
    void leaveEmptyList();
    void hideForVideo();
    void returnFromVideo();

    MyWordCard& card_;
    Node& snapshotLayer_;
    WordVideoHost& video_;
    std::vector<MyWordEntry> words_;
    int nowNum_ = 0;
    int wordCnt_ = 0;
};

} // namespace pelinor
