// The first screen of a new day: the learner marks the words they know already.
#pragma once

#include "common/Screen.h"

namespace pelinor {

class WordKnowListClip;
class WordVideoHost;

class SelectWordKnow : public PageSprite, public Singleton<SelectWordKnow> {
public:
    SelectWordKnow();

    void setPosition(double x, double y, Id id) override;

private:
    void onLoadComplete(const Xml& reply) override;
    void addPlainRows(const std::vector<Xml>& words);
    void addPairRows(std::vector<Xml> words);
    void addVideo();
    void removeVideo();
    void report();
    void goOn(const Xml& answer);

    WordVideoHost& video_;
    std::vector<WordKnowListClip*> words_;
};

} // namespace pelinor
