/*
 * Lays out letter boxes five to a row and takes a tap through crack, startEffect and judge. One
 * clip of flying pieces serves all the boxes, so isClick_ admits one box at a time: crack clears
 * it, and the end of the motion sets it again.
 */
#include "games/letters/CrusherGame.h"

#include "common/Screen.h"

namespace pelinor {

CrusherGame::CrusherGame()
    : LetterGame("CrusherGame", {.wordMiddleY = 205, .meaningY = 300, .mostDistinctBlanks = 26})
{
}

void CrusherGame::createBoxes(const QString& blankedLetters)
{
    constexpr int kColumns = 5;
    const QString letters = KovUtil::outputABC(blankedLetters, 10);
    Node& grid = add<Node>();
    for (int index = 0; const QChar letter : letters) {
        addBox(grid, "CrusherSelectBox", letter, [this, letter](Clip& box) {
            crack(box, letter);
        }).moveTo(QPoint(210 + 180 * (index % kColumns), 420 + 105 * (index / kColumns)));
        ++index;
    }
    // Being last in the grid, the pieces are drawn over the boxes, and they share the boxes'
    // coordinates and scale.
    grid.addChild(motion_);

    // More than two rows shrink towards the top centre of the grid, to stay on the stage.
    const double scale = 2 / std::ceil(double(letters.size()) / kColumns);
    grid.setScale(scale);
    // Keeps the point (570, 370), the middle column's x, in place: 15 letters scale by 2/3, and
    // the shift adds back the missing third.
    grid.moveTo(QPointF(570, 370) * (1 - scale));
}

void CrusherGame::crack(Clip& box, QChar letter)
{
    if (!std::exchange(isClick_, false))
        return;
    sound().playGameEffect(SoundComponent::EFFECT_CRUSHER);
    tween(box.child("effectMc"), 0.2s).lastFrame().onComplete([this, &box, letter] {
        box.gotoFrame(1);
        after(100ms, [this, &box, letter] { startEffect(box, letter); });
    });
}

void CrusherGame::startEffect(Clip& box, QChar letter)
{
    box.setVisible(false);
    box.child("effectMc").gotoFrame(1);
    for (const char* piece : {"box0", "box1", "box2"})
        motion_.child(piece).child<TextField>("wordTxt").setText(letter);
    motion_.moveTo(box.position());
    motion_.setVisible(true);
    tween(motion_, 0.5s).lastFrame().onComplete([this, &box] {
        motion_.gotoFrame(1);
        motion_.setVisible(false);
        box.setVisible(true);
        isClick_ = true;
    });
    // Judged as the pieces set off, about 0.3s after the tap, while further taps are still
    // ignored.
    judge(letter);
}

} // namespace pelinor
