/*
 * Steps through the words on a single card that is refilled for each one. The card's events lead
 * to a step or a removal, which slides a picture of the old card away and calls showWord(). Where
 * that word is not loaded yet, showWord() requests its page, and onLoadComplete() adds the page
 * and calls it again. wordCnt_ counts the whole list and may be larger than words_; nowNum_ is the
 * place in both.
 */
#include "myWord/MyWordInfo.h"

#include "common/Screen.h"
#include "myWord/components/MyWordCard.h"
#include "myWord/components/WordVideoHost.h"

namespace pelinor {
namespace {

// The picture is taken at half size and its layer enlarged twice, so it covers the same area with
// a quarter of the pixels.
constexpr double kSnapshotScale = 0.5;
constexpr double kSlideDistance = 600;
constexpr Duration kSlideTime = 0.5s;

void openList()
{
    screens().addContent(Data::CONTENT_MY_WORD);
}

} // namespace

MyWordInfo::MyWordInfo()
    : card_(MyWordCard::getInstance()), snapshotLayer_(add<Node>()),
      video_(create<WordVideoHost>([this] { hideForVideo(); }, [this] { returnFromVideo(); }))
{
    // The card goes to the bottom, so that the sliding picture lies above it.
    addChildAt(card_, 0);
    snapshotLayer_.setName("snapshotLayer");
    snapshotLayer_.setScale(1 / kSnapshotScale);
}

void MyWordInfo::setPosition(double x, double y, Id)
{
    moveTo(x, y);
    card_.setPosition();
    listen(card_, PREV_WORD, [this] { stepBack(); });
    listen(card_, NEXT_WORD, [this] { stepForward(); });
    listen(card_, REMOVE_WORD, [this] { removeWord(); });
    listen(card_, PLAY_VIDEO, [this] { video_.open(); });
    showWord(0);
}

void MyWordInfo::showWord(int index)
{
    nowNum_ = index;
    if (index < std::ssize(words_))
        return card_.addMyWord(words_[size_t(index)]);
    card_.hold();
    // `myWordPageNum` counts from 1 and index from 0: with 10 words loaded, index 10 asks for the
    // page from word 11.
    data().myWordPageNum = index + 1;
    requestData(Data::CONTENT_MY_WORDCARD);
}

void MyWordInfo::onLoadComplete(const Xml& reply)
{
    const MyWordListReply page(reply);
    const bool hasNewWords = appendNewWords(words_, page.words) > 0;
    const int loaded = int(words_.size());
    // A page with nothing new means that the list has shrunk: it ends with what is loaded.
    wordCnt_ = hasNewWords ? std::max(page.wordCnt, loaded) : loaded;
    if (wordCnt_ == 0)
        return leaveEmptyList();
    // Matters when the page brought nothing new: with 10 words loaded and nowNum_ at 10, word 9 is
    // shown again. Without the limit showWord() would request the same page over and over.
    showWord(std::min(nowNum_, loaded - 1));
}

void MyWordInfo::stepBack()
{
    if (nowNum_ == 0)
        return;
    // Has to come before showWord(), which may refill the card at once; the picture would then
    // show the wrong word.
    slideOldCardTo(kSlideDistance);
    showWord(nowNum_ - 1);
    card_.setPlayWordNum(1);
}

void MyWordInfo::stepForward()
{
    if (nowNum_ >= wordCnt_ - 1)
        return askAtEnd();
    slideOldCardTo(-kSlideDistance);
    showWord(nowNum_ + 1);
}

void MyWordInfo::removeWord()
{
    slideOldCardTo(-kSlideDistance);
    // The next word moves up into the place nowNum_, so the number stays. Only at the end does it
    // step back: removing word 4 of 5, counted from 0, shows word 3. With 10 of 30 loaded,
    // removing word 9 leaves 9 loaded, and showWord(9) fetches more.
    words_.erase(words_.begin() + nowNum_);
    if (--wordCnt_ == 0)
        return leaveEmptyList();
    showWord(std::min(nowNum_, wordCnt_ - 1));
}

// A picture of the card slides away, so that the card itself can be refilled at once beneath it.
void MyWordInfo::slideOldCardTo(double x)
{
    // Quick steps can overlap, so the former slide is ended and its picture dropped first.
    snapshotLayer_.stopTweens();
    snapshotLayer_.destroyChildren();
    const QRectF area(0, 0, Stage::kWidth, Stage::kHeight);
    snapshotLayer_.add<Bitmap>(card_.snapshot(area, kSnapshotScale));
    // The last slide left the layer off to one side and transparent, so both are set back.
    snapshotLayer_.moveTo(card_.position());
    snapshotLayer_.setAlpha(1);

    sound().playEffect(SoundComponent::EFFECT_FLIPCARD);
    card_.setIsClick(false);
    tween(snapshotLayer_, kSlideTime).x(x).alpha(0).onComplete([this] { card_.setIsClick(true); });
}

void MyWordInfo::askAtEnd()
{
    popups().addMessage("단어 리스트의 마지막입니다.", {true, "다시보기", true, "리스트보기"});
    listen(popups(), PopupContainer::POPUP_EVENT_CONFIRM,
           [] { screens().addContent(Data::CONTENT_MY_WORDCARD); });
    listen(popups(), PopupContainer::POPUP_EVENT_CLOSE, openList);
}

void MyWordInfo::leaveEmptyList()
{
    busy().removeLoading();
    popups().addMessage(isScrapList() ? "스크랩 단어가 없습니다." : "암기완료 단어가 없습니다.");
    listen(popups(), PopupContainer::POPUP_EVENT_CLOSE, openList);
    // Should the last move fail, the network dialog takes the message's place, and the page that
    // its retry brings shows what is left.
    xmlLoader().await(*this, Data::CONTENT_MY_WORDCARD,
                      [this](const Xml& reply) { onLoadComplete(reply); });
}

// The card is paused and made transparent but keeps its word, so the review goes on from there
// after the video.
void MyWordInfo::hideForVideo()
{
    sound().stopBgm();
    card_.vocaSoundStop();
    card_.pauseMyWord();
    card_.setAlpha(0);
}

void MyWordInfo::returnFromVideo()
{
    card_.resumeMyWord();
    card_.setAlpha(1);
}

} // namespace pelinor
