/*
 * Shows one review word at a time and turns taps, swipes and the countdown into events that ask
 * for the next step. setPosition() does the wiring, then addMyWord() fills the card, restarts the
 * countdown, schedules the first play and ends any hold(). isHeld_ stops steps, moves and videos,
 * isClick_ closes the card to taps while the post-it lifts, and isWordPlay_ lets one play run at a
 * time. A tap, a left swipe on the last word and the countdown all uncover the meaning through
 * revealMeaning().
 */
#include "myWord/components/MyWordCard.h"

#include "common/Screen.h"
#include "common/components/WordSpeaker.h"
#include "myWord/MyWordInfo.h"
#include "myWord/components/MyWordAutoTimer.h"

namespace pelinor {
namespace {

constexpr double kWordCentreX = 250;
constexpr double kWordRoom = 420;
constexpr QPointF kMeaningCentre(860, 327);
// A meaning up to this wide keeps its size; a wider one is made smaller until it is at most
// kShrunkMeaningRoom wide.
constexpr double kMeaningRoom = 490;
constexpr double kShrunkMeaningRoom = 440;
constexpr int kShrunkMeaningSize = 50;
// Wider than any meaning is drawn, so that a field measures its whole text.
constexpr double kUnbounded = 100000;
constexpr double kLeastSwipe = 100;
constexpr PictureHolder::Box kPictureBox{{100, 100}, QColor(0x35, 0x35, 0x35)};

void centreOn(TextField& field, QPointF centre)
{
    field.moveTo(centre - QPointF(field.textWidth(), field.textHeight()) / 2);
}

} // namespace

MyWordCard::MyWordCard()
    : Clip("MyWordCard"), postMc_(child("postMc")), effectMc_(child<WordSpeaker>("effectMc")),
      wordSize_(child<TextField>("wordTxt").fontSize()),
      meaningSize_(child<TextField>("meanTxt").fontSize())
{
}

void MyWordCard::setPosition(double x, double y)
{
    moveTo(x, y);
    wireButtons();
    listen(*this, PRESS, [this] { startSwipe(); });
    listen(effectMc_, WordSpeaker::WORD_END, [this] { onPlayPartEnded(hasSoundEnded_); });
    listen(effectMc_, WordSpeaker::WAVE_END, [this] { onPlayPartEnded(hasWaveEnded_); });
    // A failed play frees the listen button for another try but marks neither part as ended, so it
    // starts no automatic repeat.
    listen(effectMc_, WordSpeaker::WORD_FAIL, [this] { isWordPlay_ = true; });
    child<PictureHolder>("pictureMc").add<Bitmap>(kPictureBox.size, kPictureBox.fill);

    setArtProperty("isAuto", data().cardAuto != 0);
    // With cardAuto at 0, countdown_ stays null, and that is how the other methods tell manual
    // review from automatic.
    if (data().cardAuto == 0)
        return;
    countdown_ = MyWordAutoTimer::getInstance();
    countdown_->setPosition();
    addChild(*countdown_);
    listen(*countdown_, MyWordAutoTimer::TIMER_COMPLETE, [this] {
        if (!isHeld_ && !child<TextField>("meanTxt").isVisible())
            revealMeaning();
    });
}

void MyWordCard::wireButtons()
{
    const auto onTap = [this](const char* name, KovBtn::Handler handler) {
        child<KovBtn>(name).onClick([this, handler] {
            if (!wasSwipe_ && !isHeld_)
                handler();
        });
    };
    // Wired without onTap because a held card may still speak its word. The button sound is left
    // out while a play is running, when vocaSoundPlay() would do nothing.
    child<KovBtn>("wordBtn").onClick([this] {
        if (wasSwipe_ || word_.vocaSound.isEmpty())
            return;
        if (isWordPlay_)
            playButtonSound();
        vocaSoundPlay();
    });
    onTap("movBtn", [this] { playVideo(); });
    onTap("postBtn", [this] { tapPostIt(); });
    onTap("starBtn", [this] {
        if (!isScrapList())
            moveWord(child("starBtn"), child("boxBtn"));
    });
    onTap("boxBtn", [this] {
        if (isScrapList())
            moveWord(child("boxBtn"), child("starBtn"));
    });
    child<KovBtn>("listBtn").withPressFrame().onClick([this] {
        if (isMoving_) // Leaving now would lose the move.
            return;
        playButtonSound();
        screens().addContent(Data::CONTENT_MY_WORD);
    });
}

void MyWordCard::addMyWord(const MyWordEntry& word)
{
    vocaSoundStop();
    cancelPlays();
    // A step still pending from the previous word would skip the one being filled in.
    autoStep_.cancel();
    postMc_.rewind();
    word_ = word;
    isHeld_ = false;
    busy().removeLoading();

    showNumber();
    showExpression();
    showMeaning();
    showToggles();
    child<PictureHolder>("pictureMc").loadToSize(word_.charImage, kPictureBox);
    if (countdown_) {
        countdown_->reset();
        countdown_->start();
    }

    // The previous play may have been cut off before its end events came, so the flag is set by
    // hand. Left false, it would make the play due in 500 ms do nothing.
    isWordPlay_ = true;
    playWordNum_ = 0;
    firstPlay_ = after(500ms, [this] { vocaSoundPlay(); });
}

void MyWordCard::hold()
{
    isHeld_ = true;
    firstPlay_.cancel();
    autoStep_.cancel();
    postMc_.stopTweens();
    pauseMyWord();
}

void MyWordCard::showNumber()
{
    const MyWordInfo& review = MyWordInfo::getInstance();
    TextField& number = child<TextField>("nowNumTxt");
    TextField& total = child<TextField>("totalNumTxt");
    number.setNumber(review.nowNum() + 1);
    total.setText("/ " + QString::number(review.wordCnt()));
    total.setX(number.x() + number.textWidth() + 10);
}

void MyWordCard::showExpression()
{
    TextField& field = child<TextField>("wordTxt");
    // The card is reused, so each word starts from the drawn size and not from the one fitted to
    // the word before.
    field.setFontSize(wordSize_);
    KovUtil::fitTxt(field, word_.expression, kWordRoom, 60);
    centreOn(field, {kWordCentreX, 0});

    Clip& listenBtn = child("wordBtn");
    listenBtn.setX(kWordCentreX + int(field.textWidth() / 2) + 20);
    effectMc_.setX(listenBtn.x() - 20);
}

void MyWordCard::showMeaning()
{
    TextField& field = child<TextField>("meanTxt");
    field.setWidth(kUnbounded);
    field.setFontSize(meaningSize_);
    field.setText(word_.meaning);
    const bool isLong = field.textWidth() > kMeaningRoom;
    if (isLong)
        KovUtil::resizeTxt(field, kShrunkMeaningRoom, kShrunkMeaningSize);
    // As wide as its line, so that the field's left end is where the meaning begins. One still too
    // wide at the smallest size ends in "…" rather than run off the note.
    const double room = isLong ? kShrunkMeaningRoom : kMeaningRoom;
    field.setWidth(std::min(std::ceil(field.textWidth()) + 1, room));
    field.moveTo(kMeaningCentre - QPointF(field.width(), field.textHeight()) / 2);
    field.setVisible(false);

    Clip& icon = child("icon");
    icon.gotoFrame(word_.vocaClass);
    // A meaning 300.4 wide gets a field of 302, whose left end is at 860 - 151 = 709, which puts
    // the icon at 639.
    icon.setX(field.x() - 70);
    icon.setVisible(false);
}

void MyWordCard::showToggles()
{
    if (isScrapList())
        switchOn(child("starBtn"), child("boxBtn"));
    else
        switchOn(child("boxBtn"), child("starBtn"));
}

void MyWordCard::switchOn(Clip& toggle, Clip& other, std::function<void()> done)
{
    other.rewind();
    tween(toggle, 0.5s).lastFrame().onComplete(std::move(done));
}

// Taking isWordPlay_ here makes further calls do nothing until a part of this play ends, the play
// fails, or the card resets the flag.
void MyWordCard::vocaSoundPlay()
{
    // A word without a sound has nothing to play, and would ask for the content server's root.
    if (word_.vocaSound.isEmpty() || !std::exchange(isWordPlay_, false))
        return;
    hasSoundEnded_ = hasWaveEnded_ = false;
    effectMc_.speak(word_.vocaSound);
}

void MyWordCard::vocaSoundStop()
{
    effectMc_.stop();
}

// The second play waits for both the sound and the wave of the first.
void MyWordCard::onPlayPartEnded(bool& hasEnded)
{
    // hasEnded is one of the two member flags. If the sound ends first, only hasSoundEnded_ is set
    // and nothing follows; when the wave ends too, playWordNum_ goes from 0 to 1 and the word is
    // spoken again. At the end of that play the number is 1, so there is no third.
    hasEnded = isWordPlay_ = true;
    if (playWordNum_ == 0 && hasSoundEnded_ && hasWaveEnded_) {
        playWordNum_ = 1;
        vocaSoundPlay();
    }
}

void MyWordCard::cancelPlays()
{
    firstPlay_.cancel();
    effectMc_.rewind();
}

void MyWordCard::pauseMyWord()
{
    if (countdown_ && !data().cardAutoPause)
        countdown_->off();
}

void MyWordCard::resumeMyWord()
{
    if (countdown_ && !data().cardAutoPause)
        countdown_->on();
}

void MyWordCard::startSwipe()
{
    const auto end = [this, start = pointer().x()] {
        // Release and leaving the stage share this handler, so both listeners go at the first of
        // them and a touch ends once.
        unlisten(stage());
        endSwipe(pointer().x() - start);
    };
    listen(stage(), RELEASE, end);
    listen(stage(), Stage::POINTER_LEAVE, end);
}

void MyWordCard::endSwipe(double distance)
{
    // Recorded even on a held card, since the buttons check it too. A distance of exactly 100
    // still counts as a tap.
    wasSwipe_ = std::abs(distance) > kLeastSwipe;
    if (!wasSwipe_ || isHeld_)
        return;
    const MyWordInfo& review = MyWordInfo::getInstance();
    // A drag to the right goes back. nowNum() counts from 0, so with 10 words the last is 9, and a
    // drag to the left there lifts the post-it instead of stepping on.
    if (distance > 0)
        dispatch(MyWordInfo::PREV_WORD);
    else if (review.nowNum() + 1 == review.wordCnt())
        liftPostIt();
    else
        dispatch(MyWordInfo::NEXT_WORD);
}

void MyWordCard::tapPostIt()
{
    // On its last frame the post-it is already up. A tap then steps on only in manual review, as
    // autoStep_ does it otherwise.
    if (postMc_.currentFrame() < postMc_.totalFrames())
        liftPostIt();
    else if (!countdown_)
        dispatch(MyWordInfo::NEXT_WORD);
}

void MyWordCard::liftPostIt()
{
    if (!isClick_)
        return;
    revealMeaning();
    cancelPlays();
}

void MyWordCard::revealMeaning()
{
    isClick_ = false;
    vocaSoundStop();
    pauseMyWord();
    sound().playEffect(SoundComponent::EFFECT_MYWORDCARD_POSTIT);
    child<TextField>("meanTxt").setVisible(true);
    Clip& icon = child("icon");
    // The icon appears only if it stands on the frame that showMeaning() asked for, so a class
    // without a frame of its own shows none.
    icon.setVisible(icon.currentFrame() == word_.vocaClass);

    // Automatic review steps on 2 s after the reveal: 1 s of lifting and 1 s to read. Taps stay
    // off in that case, while manual review allows them again here.
    tween(postMc_, 1s).lastFrame().onComplete([this] {
        isWordPlay_ = true;
        if (countdown_)
            autoStep_ = after(1000ms, [this] { dispatch(MyWordInfo::NEXT_WORD); });
        else
            isClick_ = true;
    });
}

void MyWordCard::moveWord(Clip& toggle, Clip& other)
{
    if (!isClick_)
        return;
    // The completion below reads word_, so the hold must first stop every step that could refill
    // the card during the animation.
    hold();
    isMoving_ = true;
    sound().playEffect(SoundComponent::EFFECT_MYWORD);
    switchOn(toggle, other, [this] {
        isMoving_ = false;
        sendMove(word_.vocaIdx);
        dispatch(MyWordInfo::REMOVE_WORD);
    });
}

void MyWordCard::playVideo()
{
    if (!isClick_)
        return;
    cancelPlays();
    // Rewinding may keep the end events from coming, and without this the listen button could stay
    // dead after the video.
    isWordPlay_ = true;
    data().vocaIdx = word_.vocaIdx;
    dispatch(MyWordInfo::PLAY_VIDEO);
}

} // namespace pelinor
