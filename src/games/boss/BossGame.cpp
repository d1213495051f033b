#include "games/boss/BossGame.h"

#include "common/Screen.h"
#include "games/boss/BossGameClearContainer.h"
#include "games/boss/BossRules.h"
#include "games/boss/ChatBubbles.h"

namespace pelinor {
namespace {

constexpr Duration kSlide = 0.3s;
constexpr int kChatTop = 100;
constexpr QPointF kComboPlace(500, 150);

} // namespace

BossGame::BossGame()
    : GameSprite("BossGame"), buttons_{&child<KovBtn>("wordBtn0"), &child<KovBtn>("wordBtn1")}
{
    for (int side = 0; KovBtn * button : buttons_)
        button->withPressFrame().onClick([this, side = side++] { answer(side); });
}

void BossGame::gameStart(const Xml& quiz)
{
    questions_ = quiz.children("quizWord");
    data().bossGameMaxCombo = data().bossGameComboBonus = 0;
    data().bossGameWrongCount = totalNum();
    loadPicture(*this, quiz["userImage"].text(),
                [this](const QImage& picture) { learnerPicture_ = picture; });
    prepareQuestion();
    comboClip_ = parent()->parent()->add("Combo"); // On the page, above the host's banners.
    dispatch(GAME_START);
}

void BossGame::addEffect()
{
    ++nowNum_;
    prepareQuestion();
}

void BossGame::prepareQuestion()
{
    isAnswered_ = false;
    waitingBubble_ = create<BossGameQuestionBubble>(question());
    listen(*waitingBubble_, BossGameQuestionBubble::COMPLETE, [this] {
        showQuestion();
        createChoice();
    });
}

void BossGame::showQuestion()
{
    Node& bubble = *std::exchange(waitingBubble_, {});
    unlisten(bubble);
    sound().playGameEffect(SoundComponent::EFFECT_BOSS);
    scrollChat();
    for (Node* earlier : std::exchange(lastExchange_, {&bubble}))
        tween(*earlier, kSlide).alpha(0.3);

    chatBottom_ += int(bubble.height());
    const bool isFirst = chatBottom_ < 140;
    bubble.moveTo(13, isFirst ? 250 : chatBottom_);
    if (isFirst)
        tween(bubble, kSlide).y(135);
    chat_.addChild(bubble);
}

void BossGame::createChoice()
{
    const QString right = question()["quizWord"].text();
    const std::optional<QString> wrong = drawWrongWord(questions_, right);
    rightSide_ = int(KovUtil::getRandomNumber(2));
    KovBtn& other = *buttons_.at(size_t(1 - rightSide_));
    showChoice(*buttons_.at(size_t(rightSide_)), right);
    showChoice(other, wrong.value_or(QString()));
    other.setVisible(wrong.has_value());
    isChoosing_ = true;
}

// A word too wide for its button scrolls to its end.
void BossGame::showChoice(KovBtn& button, const QString& word)
{
    constexpr double kRoom = 450;
    constexpr double kMargin = 20;
    button.setVisible(true);
    TextField& field = button.child<TextField>("wordText");
    field.setText(word);
    const double excess = field.textWidth() - kRoom;
    field.setX(kMargin + std::max(0., -excess / 2));
    if (excess > 0)
        tween(field, std::min(std::round(excess / 10) * 0.1s, 2.0s))
            .x(kMargin - excess)
            .linear()
            .after(1s);
}

void BossGame::answer(int side)
{
    if (!std::exchange(isChoosing_, false))
        return;
    isAnswered_ = true;
    showAnswer();
    after(100ms, [this, side] { judge(side); });
}

void BossGame::judge(int side)
{
    if (side != rightSide_) {
        combo_ = 0;
        return dispatch(GAME_FAIL);
    }
    if (++combo_ >= 2)
        popCombo();
    data().bossGameComboBonus += comboBonus(combo_);
    data().bossGameMaxCombo = std::max(data().bossGameMaxCombo, combo_);
    --data().bossGameWrongCount;
    dispatch(GAME_COMPLETE);
}

void BossGame::addTimeOverEffect()
{
    isChoosing_ = false;
    if (std::exchange(isAnswered_, true))
        return;
    if (waitingBubble_)
        showQuestion(); // Without its picture, so that the answer has something to follow.
    combo_ = 0;
    dispatch(GAME_FAIL);
    showAnswer();
}

void BossGame::showAnswer()
{
    for (KovBtn* button : buttons_)
        button->child<TextField>("wordText").stopTweens();
    scrollChat();
    chatBottom_ += 140;
    Node& bubble = chat_.add<BossGameAnswerBubble>(question(), learnerPicture_);
    bubble.moveTo(1110, chatBottom_);
    lastExchange_.push_back(&bubble);
}

// Brings the last bubble to the top of the view.
void BossGame::scrollChat()
{
    if (chatBottom_ >= kChatTop)
        tween(chat_, kSlide).y(kChatTop - chatBottom_);
}

void BossGame::popCombo()
{
    Clip& clip = *comboClip_;
    clip.gotoFrame(combo_);
    clip.moveTo(kComboPlace);
    clip.setAlpha(1);
    tween(clip, 0.5s).y(kComboPlace.y() - 40).onComplete([&clip] { clip.setAlpha(0); });
}

void BossGame::clear()
{
    setVisible(false);
    sound().stopBgm();
    BossGameClearContainer& results = BossGameClearContainer::getInstace();
    results.setPosition();
    parent()->addChild(results);
}

} // namespace pelinor
