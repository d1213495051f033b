// The boss quiz: a chat in which each sentence lacks a word, and the learner picks one of two.
#pragma once

#include "games/GameSprite.h"

namespace pelinor {

class KovBtn;

class BossGame : public GameSprite, public GameSingleton<BossGame> {
public:
    BossGame();

    void gameStart(const Xml& quiz) override;
    int nowNum() const { return nowNum_; }
    int totalNum() const { return int(questions_.size()); }

    // The next question.
    void addEffect();
    void addTimeOverEffect();
    // Opens the results.
    void clear();

private:
    void onDestroy() override { comboClip_.destroy(); }
    const Xml& question() const { return questions_.at(size_t(nowNum_)); }
    void prepareQuestion();
    void showQuestion();
    void createChoice();
    void showChoice(KovBtn& button, const QString& word);
    void answer(int side);
    void judge(int side);
    void showAnswer();
    void scrollChat();
    void popCombo();

    Node& chat_ = child<Node>("chat");
    std::array<KovBtn*, 2> buttons_;
    Ref<Clip> comboClip_;
    Ref<Node> waitingBubble_; // The question whose picture is still loading.
    std::vector<Node*> lastExchange_;
    std::vector<Xml> questions_;
    std::optional<QImage> learnerPicture_;
    int chatBottom_ = 0;
    int nowNum_ = 0;
    int combo_ = 0;
    int rightSide_ = 0;
    bool isChoosing_ = false;
    bool isAnswered_ = false;
};

} // namespace pelinor
