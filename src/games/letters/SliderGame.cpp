#include "games/letters/SliderGame.h"

#include "common/Screen.h"

namespace pelinor {
namespace {

constexpr int kBoxes = 12;
constexpr double kBeltStart = -960;
constexpr double kBeltEnd = 120;

} // namespace

SliderGame::SliderGame()
    : LetterGame("SliderGame", {.wordMiddleY = 220, .meaningY = 315, .mostDistinctBlanks = kBoxes})
{
}

void SliderGame::createBoxes(const QString& blankedLetters)
{
    const QString letters = KovUtil::outputABC(blankedLetters, kBoxes / 2).repeated(2).left(kBoxes);
    for (int index = 0; const QChar letter : letters) {
        Clip& box = addBox(listContainer_, "SliderSelectBox", letter, [this, letter](Clip&) {
            sound().playGameEffect(SoundComponent::EFFECT_SELECTALPHABET);
            judge(letter);
        });
        box.moveTo(180 * index++, 470);
        boxes_.push_back(&box);
    }
    listContainer_.setX(kBeltStart);
    listContainer_.after(50ms, [this] { tweenListContainer(); });
}

// The run is six boxes long and the letters repeat after six, so the jump back can't be seen.
void SliderGame::tweenListContainer()
{
    listContainer_.setX(kBeltStart);
    tween(listContainer_, 5s)
        .x(kBeltEnd)
        .linear()
        .onUpdate([this] { dimPassedBoxes(); })
        .onComplete([this] { tweenListContainer(); });
}

// A box that travels out from under a resting pointer gets no roll-out.
void SliderGame::dimPassedBoxes()
{
    for (Clip* box : boxes_) {
        if (box->currentFrame() != 1 && !box->extent().contains(box->pointer()))
            box->gotoFrame(1);
    }
}

void SliderGame::gameStop()
{
    LetterGame::gameStop();
    listContainer_.cancelJobs();
}

} // namespace pelinor
