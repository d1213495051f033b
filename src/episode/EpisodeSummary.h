// An episode's last stage: it recaps the word over the finished game, then shows score and level.
#pragma once

#include "common/components/WordSpeaker.h"
#include "runtime/core/Singleton.h"
#include "runtime/net/Xml.h"

namespace pelinor {

class LevelPanel;

class EpisodeSummary : public Clip, public Singleton<EpisodeSummary> {
public:
    static constexpr Event<> SUMMARY_LOAD_COMPLETE{"SUMMARY_LOAD_COMPLETE"};
    // The summary now covers the game and has taken over its background.
    static constexpr Event<> EFFECT_COMPLETE{"EFFECT_COMPLETE"};

    EpisodeSummary();

    void setPosition(double x = 0, double y = 0);
    void setInputData(const Xml& record);
    void addEffectSummary();

private:
    void onDestroy() override;
    Node& addPanel(const char* art, const QRectF& frame);
    void afterPlay();
    void showMeanings();
    void requestResult();
    void growWordPanel();
    void showScore();
    void showBonus(int bonus);
    bool hasTwoMeanings() const { return !record_["meaning2"].text().isEmpty(); }

    WordSpeaker& speaker_ = child<WordSpeaker>("effectMc");
    Node& word_ = child<Node>("wordTxtMc");
    LevelPanel& level_;
    Node& wordPanel_;
    Node& summaryPanel_;
    Xml record_;
    Xml result_;
    bool isFirstPlay_ = true;
};

} // namespace pelinor
