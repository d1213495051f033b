/*
 * Drives a movie by the player's events: loading leads to onMovieReady(), playing starts the cue
 * check, and the end leads to a repeat or onMovieEnd(). isPlay_ is the state that taps flip, while
 * isActivate_ marks a movie rewound on the app's return. A pause stops the tweens of the shared
 * scheduler, so holdsTweens_ remembers that this view has to release them.
 */
#include "common/components/MovieView.h"

#include "common/Screen.h"
#include "runtime/time/Scheduler.h"

namespace pelinor {
namespace {

constexpr Duration kRestartDelay = 200ms;
constexpr Duration kControlMove = 0.2s;

} // namespace

MovieView::MovieView(Art art) : Clip(std::move(art)) {}

void MovieView::loadMovie(const QString& path, const Xml& record)
{
    bubble_.setWord(record["expression"].text());
    vocaBox_ = record["vocaBox"];
    bubbleID_ = 0;

    VideoComponent& player = VideoComponent::getInstance();
    player_ = player;
    player.setPosition();
    listen(player, VideoComponent::VIDEO_ADDSTAGE_COMPLETE,
           [&player, path] { player.addVideo(path); });
    listen(player, VideoComponent::VIDEO_READY_COMPLETE, [this] { onMovieReady(); });
    listen(player, VideoComponent::STREAM_NOT_FOUND, [this] { loseMovie(); });
    listen(player, VideoComponent::VIDEO_PLAY_BUBBLE, [this] { startCueCheck(); });
    listen(player, VideoComponent::VIDEO_PLAY_COMPLETE, [this] { endOrRepeat(); });
    listen(player, VideoComponent::VIDEO_ACTIVATE_COMPLETE, [this] { waitAfterReturn(); });
    // Added last, so that an event sent while the player is being added finds its listener.
    child("videoClip").addChild(player);
}

void MovieView::showScript(const QString& englishHtml, const QString& koreanHtml)
{
    const auto show = [this](const char* name, const QString& html, int centreY) {
        constexpr double kWidest = 1060;
        TextField& line = child<TextField>(name);
        line.setHtml(html);
        KovUtil::resizeTxt(line, kWidest, line.fontSize());
        // Follows the resizing, which can change the height: text 40 high centred on 192 gets y
        // 172.
        line.setY(int(centreY - line.textHeight() / 2));
    };
    show("korTxt", koreanHtml, 255);
    show("engTxt", englishHtml, 192);
}

void MovieView::hookTap()
{
    // With two hooks one press would count as two taps, and the second would undo the first.
    unhookTap();
    tapHook_ = listen(*tapArea_, PRESS, [this] { tap(); });
}

void MovieView::moveTapTo(Node& area)
{
    tapArea_ = &area;
    // An area that isn't hooked yet is only remembered, for hookTap() to use.
    if (tapHook_.isActive())
        hookTap();
}

void MovieView::hookRepeat()
{
    data().movRepeat = false;
    KovBtn& toggle = child<KovBtn>("repeatBtn");
    toggle.gotoFrame(1);
    toggle.setVisible(true);
    toggle.onClickWithSound([this, &toggle] {
        data().movRepeat = !data().movRepeat;
        tween(toggle, kControlMove).frame(data().movRepeat ? toggle.totalFrames() : 1);
    });
}

void MovieView::startMovie()
{
    isActivate_ = false;
    if (!isPlay_)
        showPlaying(true);
    if (player_)
        player_->resumeVideo();
}

// A movie paused by a tap holds every tween; without a movie there is nothing to hold them for.
void MovieView::loseMovie()
{
    // The swap lets only the first report through.
    if (!std::exchange(isVideoStream_, false))
        return;
    cueCheck_.cancel();
    if (std::exchange(holdsTweens_, false) && data().isAppActivate)
        scheduler().resumeTweens();
    onMovieMissing();
}

void MovieView::startCueCheck()
{
    // The event may come again: a check that is running, or has passed the first cue, is left
    // alone.
    if (bubbleID_ == 0 && !cueCheck_.isActive())
        cueCheck_ = eachFrame([this] { checkCue(); });
}

void MovieView::checkCue()
{
    const double cue = vocaBox_[bubbleID_ == 0 ? "dispTime" : "dispTime2"].toNumber();
    // A cue of 0 or less has no bubble to show, so the frame job ends.
    if (cue <= 0 || !player_)
        return cueCheck_.cancel();
    if (player_->nsTime() <= cue)
        return;
    addChildAt(bubble_, 1); // Above the movie, below the script and the controls.
    bubble_.fly(vocaBox_);
    // With cues 5 and 12, passing 5 flies the bubble and sets the id to 1; passing 12 flies it
    // again, and the old id of 1 ends the check.
    if (std::exchange(bubbleID_, 1) > 0)
        cueCheck_.cancel();
}

void MovieView::tap()
{
    playButtonSound();
    // Flipped first, because the branches below read the new state.
    showPlaying(!isPlay_);
    if (!player_)
        return;
    // After a return the movie stands rewound, so this tap restarts it instead of resuming.
    if (std::exchange(isActivate_, false)) {
        restartSoon();
    } else if (isPlay_) {
        player_->contraollResume();
    } else {
        player_->pauseVideo();
    }
}

// Every tween stands still with the movie, so that a bubble in flight does too.
void MovieView::showPlaying(bool isPlaying)
{
    isPlay_ = isPlaying;
    holdsTweens_ = !isPlaying;
    if (isPlaying)
        scheduler().resumeTweens();
    else
        scheduler().pauseTweens();
    tween(playMc_, kControlMove).frame(isPlaying ? 1 : playMc_.totalFrames());
}

void MovieView::endOrRepeat()
{
    if (data().movRepeat) {
        rewind();
        restartSoon();
        return;
    }
    // Back to the first cue, so that another showing flies its bubbles again.
    bubbleID_ = 0;
    cueCheck_.cancel();
    onMovieEnd();
}

void MovieView::rewind()
{
    bubbleID_ = 0;
    cueCheck_.cancel();
    // A restart still waiting would set the rewound movie going.
    restart_.cancel();
    player_->resetVideo();
}

void MovieView::restartSoon()
{
    restart_ = after(kRestartDelay, [this] {
        if (!player_)
            return;
        player_->resumeVideo();
        if (!isPlay_) // Tapped again during the wait.
            player_->pauseVideo();
    });
}

void MovieView::waitAfterReturn()
{
    isActivate_ = true;
    // Set directly, since showPlaying(false) would also stop every tween.
    isPlay_ = false;
    bubble_.land();
    playMc_.stopTweens();
    playMc_.gotoFrame(playMc_.totalFrames());
    rewind();
}

void MovieView::onDestroy()
{
    // Leaving while paused would otherwise keep the tweens of other screens standing still.
    if (holdsTweens_ && data().isAppActivate)
        scheduler().resumeTweens();
}

} // namespace pelinor
