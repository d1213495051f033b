// The card of the card review: one word, spoken twice, with its meaning under a post-it. It reports
// the learner's swipes and taps with the events of MyWordInfo.
#pragma once

#include "myWord/MyWordListReply.h"
#include "runtime/core/Singleton.h"
#include "runtime/display/Clip.h"

namespace pelinor {

class MyWordAutoTimer;
class WordSpeaker;

class MyWordCard : public Clip, public Singleton<MyWordCard> {
public:
    MyWordCard();

    void setPosition(double x = 0, double y = 0);
    void addMyWord(const MyWordEntry& word);
    const MyWordEntry& word() const { return word_; }
    // Until it is next filled, the card asks for no step, move or video.
    void hold();

    // Whether the video button, the toggles and the post-it take taps.
    void setIsClick(bool isClick) { isClick_ = isClick; }
    // 0 while the word may still be repeated by itself, then 1.
    void setPlayWordNum(int number) { playWordNum_ = number; }

    void vocaSoundPlay();
    void vocaSoundStop();
    // Both leave alone a countdown that the learner has paused.
    void pauseMyWord();
    void resumeMyWord();

private:
    void wireButtons();
    void showNumber();
    void showExpression();
    void showMeaning();
    void showToggles();
    void switchOn(Clip& toggle, Clip& other, std::function<void()> done = {});

    void onPlayPartEnded(bool& hasEnded);
    void cancelPlays();

    void startSwipe();
    void endSwipe(double distance);
    void tapPostIt();
    void liftPostIt();
    void revealMeaning();
    void moveWord(Clip& toggle, Clip& other);
    void playVideo();

    Clip& postMc_;
    WordSpeaker& effectMc_;
    const int wordSize_;
    const int meaningSize_;
    Ref<MyWordAutoTimer> countdown_;
    MyWordEntry word_;

    bool isClick_ = true;
    bool isHeld_ = true;
    bool isMoving_ = false;
    bool wasSwipe_ = false; // The last touch, whose click is then no tap.
    Handle autoStep_;

    bool isWordPlay_ = true; // No play is running.
    int playWordNum_ = 0;
    bool hasSoundEnded_ = false;
    bool hasWaveEnded_ = false;
    Handle firstPlay_;
};

} // namespace pelinor
