/*
 * Plays one film on an overlay, led by the events of the shared VideoComponent. Once on the stage
 * the player gets its stream; once ready, the button is wired and play() starts it; at the end, or
 * after a missing stream is confirmed, the screen goes back. following_ moves the time bar and
 * also tells playing from paused.
 */
#include "myWord/components/MentorVideo.h"

#include "common/components/LevelBar.h"
#include "common/components/VideoComponent.h"
#include "utils/StringUtil.h"

namespace pelinor {

void MentorVideo::open(const QString& moviePath)
{
    data().prevContent = std::exchange(data().currentContent, Data::CONTENT_MENTOR_MOV);
    const auto leave = [] { screens().backContent(); };
    child<KovBtn>("backBtn").withPressFrame().onClickWithSound(leave);

    VideoComponent& player = VideoComponent::getInstance();
    player.setPosition(0, 0, "MENTOR");
    // The listeners are in place before the player is added below, so that none of its events is
    // missed.
    listen(player, VideoComponent::VIDEO_ADDSTAGE_COMPLETE,
           [&player, moviePath] { player.addStream(StringUtil::streamingURL(moviePath)); });
    listen(player, VideoComponent::VIDEO_READY_COMPLETE, [this] {
        playButton_.onClickWithSound([this] { togglePause(); });
        play();
    });
    listen(player, VideoComponent::VIDEO_ACTIVATE_COMPLETE, [this] { showPaused(); });
    listen(player, VideoComponent::VIDEO_PLAY_COMPLETE, leave);
    listen(player, VideoComponent::STREAM_NOT_FOUND, [this, leave] {
        popups().addPopup(PopupContainer::POPUP_STREAM_NOT_FOUND);
        listen(popups(), PopupContainer::POPUP_EVENT_CONFIRM, leave);
    });
    child("videoClip").addChild(player);
    screens().addOverlay(*this);
}

void MentorVideo::play()
{
    VideoComponent& player = VideoComponent::getInstance();
    player.resumeVideo();
    playButton_.gotoFrame("pause");
    following_ = eachFrame([&player, &bar = child<LevelBar>("timeBar")] {
        // The bar waits until the total time is known, which also avoids dividing by 0. At 30 of
        // 120 it stands at 25 percent.
        if (player.nsTotalTime() > 0)
            bar.setPercent(100 * player.nsTime() / player.nsTotalTime());
    });
}

void MentorVideo::showPaused()
{
    playButton_.gotoFrame("play");
    following_.cancel();
}

void MentorVideo::togglePause()
{
    // The job runs only between play() and showPaused(), so an inactive one means paused.
    if (!following_.isActive())
        return play();
    VideoComponent::getInstance().pauseVideo();
    showPaused();
}

void MentorVideo::onDestroy()
{
    // The player ends with the overlay, so the next open() starts with a new one.
    VideoComponent::destroyInstance();
}

} // namespace pelinor
