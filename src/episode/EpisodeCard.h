// An episode's first stage: the word, its meanings and its picture, spoken twice.
#pragma once

#include "common/components/WordSpeaker.h"
#include "runtime/core/Singleton.h"
#include "runtime/net/Xml.h"

namespace pelinor {

class EpisodeCard : public Clip, public Singleton<EpisodeCard> {
public:
    EpisodeCard();

    void setPosition(double x = 568, double y = 320);
    void setInputData(const Xml& record);
    // Needs setInputData first, which stores the sound to speak.
    void vocaSoundPlay();
    void vocaSoundStop() { speaker_.stop(); }

private:
    void showPoints();
    void showTexts(const Xml& record);
    void showMeaning(const Xml& record, const QString& which, double centreY);
    void loadPictures(const Xml& record);
    void playAgainWhenDue();

    WordSpeaker& speaker_ = child<WordSpeaker>("effectMc");
    QString vocaSound_;
    // Set when the repeat starts and never cleared, so the card repeats its word by itself just
    // once.
    bool isSecondPlay_ = false;
    // The ends of word and wave may come in either order; the repeat waits for both.
    bool hasWordEnded_ = false;
    bool hasWaveEnded_ = false;
};

} // namespace pelinor
