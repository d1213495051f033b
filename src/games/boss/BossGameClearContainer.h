// The results of a boss quiz. It reports the run, counts the scores up row by row, stamps the
// grade and moves the level bar; its buttons work all the while.
#pragma once

#include "common/Screen.h"
#include "games/GameSprite.h"

namespace pelinor {

class BossGameClearContainer : public Node, public GameSingleton<BossGameClearContainer> {
public:
    BossGameClearContainer() : Node("BossGameClearContainer") {}

    void setPosition(double x = 0, double y = 0);

private:
    struct Count {
        int target;
        Duration length;
        bool isHeard;
        double highlightY;
        std::function<void(int value)> show;
        std::function<void()> finish;
    };

    void onClearComplete(const Xml& reply);
    void clearEffect(const Xml& reply);
    Count answerCount(const char* countName, int answers, const char* scoreName, int score,
                      double highlightY);
    Count comboCount(int longest, int score);
    Count totalCount(int total);
    void runCount(size_t index, Duration delay);
    void showScore(const char* name, int score);
    void showGrade(Duration fade);

    std::vector<Count> counts_;
};

} // namespace pelinor
