// The boss quiz's results: it reports the run, counts up the scores and stamps the grade.
#pragma once

#include "common/components/LevelPanel.h"
#include "games/GameSprite.h"

namespace pelinor {

class BossGameClearContainer : public Node, public GameSingleton<BossGameClearContainer> {
public:
    BossGameClearContainer() : Node("BossGameClearContainer") {}

    void setPosition(double x = 0, double y = 0);

private:
    struct Count {
        int target;
        bool hasLength; // False for a count with nothing in it, which is short and silent.
        Duration length;
        double highlightY;
        std::function<void(int)> show;
        std::function<void()> finish;
    };

    void onDestroy() override;
    void onClearComplete(const Xml& reply);
    void clearEffect();
    Count answerCount(const QString& row, const char* countName, const char* scoreName,
                      double highlightY);
    Count comboCount();
    Count totalCount();
    void finishRow(const QString& row, const char* scoreName, double countLeft);
    void runCount(size_t index, Duration delay);

    LevelPanel& level_ = child<LevelPanel>("expContainer");
    Xml reply_;
    std::vector<Count> counts_;
};

} // namespace pelinor
