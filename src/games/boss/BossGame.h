// The quiz of a boss day, played as a chat: a sentence arrives with a gap in it, and the learner
// sends one of two words back. The game host times the questions and steps through them.
#pragma once

#include "common/Screen.h"
#include "games/GameSprite.h"
#include "games/boss/BossRules.h"

namespace pelinor {

class BossChat;
class BossWordButton;

class BossGame : public GameSprite, public GameSingleton<BossGame> {
public:
    BossGame();

    void gameStart(const Xml& quiz) override;

    int nowNum() const { return nowNum_; }
    int totalNum() const { return int(questions_.size()); }

    // The next question.
    void addEffect();
    void addTimeOverEffect();
    // Ends the quiz with the results screen.
    void clear();

private:
    void onDestroy() override;

    const BossQuestion& question() const { return questions_.at(size_t(nowNum_)); }
    void ask();
    void postQuestion();
    void createChoice();
    void closeQuestion();
    void answer(bool isRight);
    void postAnswer();
    void judge(bool isRight);
    void showCombo();
    void storeResults() const;

    BossChat& chat_;
    std::array<BossWordButton*, 2> buttons_;
    Ref<Clip> combo_;
    Ref<Node> comingBubble_; // The question, while its picture loads.

    std::vector<BossQuestion> questions_;
    std::optional<QImage> learnerPicture_;
    BossTally tally_;
    int nowNum_ = 0;
    bool isAnswered_ = false;
};

} // namespace pelinor
