#include "games/boss/BossChat.h"

#include "runtime/display/Clip.h"
#include "runtime/time/Tween.h"

namespace pelinor {
namespace {

constexpr int kTop = 100;
constexpr int kQuestionX = 13;
constexpr int kAnswerX = 1110;
constexpr int kRow = 140;
constexpr Duration kSlide = 0.3s;

} // namespace

BossChat::BossChat()
{
    setName("chat");
    setY(kTop);
}

void BossChat::postQuestion(Node& bubble)
{
    scrollToLastBubble();
    for (const Ref<Node>& earlier : {lastQuestion_, lastAnswer_}) {
        if (earlier)
            tween(earlier->child("sheet"), kSlide).alpha(0.3);
    }
    bottom_ += int(bubble.height());
    if (bottom_ < kRow) { // The chat opens with a bubble that slides up.
        bubble.moveTo(kQuestionX, 250);
        tween(bubble, kSlide).y(135);
    } else {
        bubble.moveTo(kQuestionX, bottom_);
    }
    addChild(bubble);
    lastQuestion_ = bubble;
}

void BossChat::postAnswer(Node& bubble)
{
    scrollToLastBubble();
    bottom_ += kRow;
    bubble.moveTo(kAnswerX, bottom_);
    addChild(bubble);
    lastAnswer_ = bubble;
}

void BossChat::scrollToLastBubble()
{
    if (bottom_ >= kTop)
        tween(*this, kSlide).y(kTop - bottom_);
}

} // namespace pelinor
