#include "games/boss/BossGame.h"

#include "bossCourse/BossCourse.h"
#include "games/GameContainer.h"
#include "games/boss/BossChat.h"
#include "games/boss/BossGameAnswerBubble.h"
#include "games/boss/BossGameClearContainer.h"
#include "games/boss/BossGameQuestionBubble.h"
#include "games/boss/BossWordButton.h"

namespace pelinor {
namespace {

constexpr QPointF kComboPoint(500, 150);

} // namespace

BossGame::BossGame()
    : GameSprite("BossGame"), chat_(add<BossChat>()), buttons_{&child<BossWordButton>("wordBtn0"),
                                                               &child<BossWordButton>("wordBtn1")}
{
}

void BossGame::gameStart(const Xml& quiz)
{
    questions_ = questionsIn(quiz);
    storeResults();
    constexpr int kSide = BossGameAnswerBubble::kPictureSide;
    loadPicture(*this, quiz["userImage"].text(), {kSide, kSide},
                [this](const QImage& image) { learnerPicture_ = image; });
    ask();

    combo_ = BossCourse::getInstance().add("Combo");
    combo_->setArtProperty("frames", totalNum());
    combo_->setAlpha(0);
    dispatch(GAME_START);
}

void BossGame::addEffect()
{
    ++nowNum_;
    ask();
}

void BossGame::ask()
{
    isAnswered_ = false;
    auto& bubble = create<BossGameQuestionBubble>();
    comingBubble_ = bubble;
    listen(bubble, BossGameQuestionBubble::COMPLETE, [this] {
        postQuestion();
        createChoice();
    });
    bubble.setInputData(question());
}

void BossGame::postQuestion()
{
    Node& bubble = *std::exchange(comingBubble_, {});
    unlisten(bubble);
    sound().playGameEffect(SoundComponent::EFFECT_BOSS);
    chat_.postQuestion(bubble);
}

void BossGame::createChoice()
{
    const auto offer = [this](BossWordButton& button, const QString& word, bool isRight) {
        button.setVisible(true);
        button.setWord(word);
        button.withPressFrame().onClick([this, isRight] { answer(isRight); });
    };
    const auto rightSide = size_t(KovUtil::getRandomNumber(2));
    offer(*buttons_[rightSide], question().word, true);

    BossWordButton& other = *buttons_[1 - rightSide];
    if (const auto wrongWord = drawWrongWord(questions_, question().word))
        offer(other, *wrongWord, false);
    else
        other.setVisible(false);
}

void BossGame::closeQuestion()
{
    isAnswered_ = true;
    for (BossWordButton* button : buttons_)
        button->close();
}

void BossGame::answer(bool isRight)
{
    closeQuestion();
    postAnswer();
    after(100ms, [this, isRight] { judge(isRight); });
}

void BossGame::addTimeOverEffect()
{
    if (isAnswered_)
        return;
    if (comingBubble_)
        postQuestion(); // Without its picture, so that the answer has something to follow.
    closeQuestion();
    judge(false);
    postAnswer();
}

void BossGame::postAnswer()
{
    auto& bubble = create<BossGameAnswerBubble>();
    bubble.setInputData(question(), learnerPicture_);
    chat_.postAnswer(bubble);
}

void BossGame::judge(bool isRight)
{
    if (isRight)
        tally_.countRight();
    else
        tally_.countWrong();
    if (tally_.combo >= 2)
        showCombo();
    storeResults();
    dispatch(isRight ? GAME_COMPLETE : GAME_FAIL);
}

void BossGame::showCombo()
{
    combo_->gotoFrame(tally_.combo);
    combo_->moveTo(kComboPoint);
    combo_->setAlpha(1);
    tween(*combo_, 0.5s).y(kComboPoint.y() - 40).onComplete([this] { combo_->setAlpha(0); });

    Clip& badge = combo_->child("badge");
    badge.setScale(0.3);
    tween(badge, 0.25s).scale(1).ease(QEasingCurve::OutBack);
}

// Every question counts as wrong until it is answered right.
void BossGame::storeResults() const
{
    data().bossGameWrongCount = totalNum() - tally_.correctCount;
    data().bossGameComboBonus = tally_.comboBonus;
    data().bossGameMaxCombo = tally_.maxCombo;
}

void BossGame::clear()
{
    child("replyBar").setVisible(false);
    chat_.setVisible(false);
    sound().stopBgm();
    BossGameClearContainer& results = BossGameClearContainer::getInstace();
    results.setPosition();
    GameContainer::getInstance().addChild(results);
}

void BossGame::onDestroy()
{
    BossGameClearContainer::destroyInstance();
    sound().stopEffect();
    sound().stopEffectClear();
    combo_.destroy();
}

} // namespace pelinor
