/*
 * Fills one row from a word entry and turns its two buttons into events. inputData() has to come
 * first: it stores the id that both buttons send and creates the bitmap that showPicture() fills.
 * A move is sent at once, but LIST_CLICK waits for the half-second animation, and isMoving() stays
 * true from the tap on.
 */
#include "myWord/components/MyWordList.h"

#include "common/Screen.h"

namespace pelinor {
namespace {

constexpr double kWordRoom = 340;
constexpr double kBubblePadding = 60;
constexpr double kEmptyBubbleWidth = 88;
constexpr QColor kPlaceholderColor(0x4A, 0x4E, 0x55);

} // namespace

MyWordList::MyWordList() : Clip("MyWordList")
{
    child<KovBtn>("btn")
        .onClick([this] { move(); })
        .gotoFrame(isScrapList() ? "complete" : "scrap");
    child<KovBtn>("movBtn").onClick([this] {
        data().vocaIdx = QString::number(index_);
        dispatch(VIDEO_CLICK);
    });
}

void MyWordList::inputData(const MyWordEntry& word)
{
    index_ = word.vocaIdx.toInt();
    TextField& english = child<TextField>("engText");
    KovUtil::fitTxt(english, word.expression, kWordRoom, english.fontSize());
    // Text 200 wide gives a bubble of 260; an empty expression gets 88 rather than the bare
    // padding of 60.
    child("bubble").setWidth(word.expression.isEmpty() ? kEmptyBubbleWidth
                                                       : kBubblePadding + english.textWidth());
    child<TextField>("korText").setText(word.meaning);

    Clip& icon = child("icon");
    icon.gotoFrame(word.vocaClass);
    icon.setVisible(icon.currentFrame() == word.vocaClass);
    picture_ = &child("pictureMc").add<Bitmap>(QSizeF(58, 58), kPlaceholderColor);
    picture_->moveTo(31, 16);
}

void MyWordList::showPicture(const QImage& picture)
{
    if (picture.isNull() || !picture_)
        return;
    picture_->setImage(picture);
    // One unit larger on every side than the placeholder, which it therefore covers.
    picture_->setSize(60, 60);
    picture_->moveTo(30, 15);
}

void MyWordList::move()
{
    isMoving_ = true;
    sound().playEffect(SoundComponent::EFFECT_MYWORD);
    sendMove(QString::number(index_));
    tween(child("mc"), 0.5s).lastFrame().onComplete([this] { dispatch(LIST_CLICK); });
}

} // namespace pelinor
