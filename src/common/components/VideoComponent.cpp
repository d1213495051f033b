/*
 * Streams one movie at a time, drawn on the device's video plane if there is one and on a bitmap
 * if not. The order is setPosition(), VIDEO_ADDSTAGE_COMPLETE, addVideo() or addStream(),
 * VIDEO_READY_COMPLETE, then resumeVideo(). From connection until the first picture, nsTimer_ is
 * active; isResume_ records whether real playback was asked for, and decides whether the movie
 * then rewinds or runs on.
 */
#include "common/components/VideoComponent.h"

#include "common/Data.h"
#include "runtime/device/Device.h"
#include "runtime/display/Stage.h"
#include "utils/KovUtil.h"

namespace pelinor {
namespace {

constexpr QRect kFrame(0, 0, Stage::kWidth, Stage::kHeight);
constexpr Duration kFirstFrameCheckPeriod = 100ms;
// At 100 ms apart, the checks go on for five seconds.
constexpr int kFirstFrameChecks = 50;
constexpr double kEndTolerance = 0.1;

} // namespace

void VideoComponent::setPosition(double x, double y, const QString& kind)
{
    moveTo(x, y);
    data().videoType = kind;
    whenOnStage([this] {
        after(0s, [this] {
            // A new player has no plane until this point, so a movie given to it before the event
            // would be set up for the bitmap.
            plane_ = device().videoPlane();
            dispatch(VIDEO_ADDSTAGE_COMPLETE);
        });
    });
}

void VideoComponent::addVideo(const QString& path)
{
    addStream(KovUtil::videoURL(path));
}

void VideoComponent::addStream(const QString& name)
{
    // Clears what the previous movie left. Until the new one connects, stream() is null, so
    // playback calls do nothing and nsTime() gives -1.
    isResume_ = false;
    isConnected_ = false;
    nsTimer_.cancel();
    connection_.destroy();

    const QString server = data().xmlURL["etc"]["url_streamingServer"].text().trimmed();
    MovieStream& movie = create<MovieStream>(MovieAddress{server, name});
    connection_ = movie;
    // The pre-roll must not be heard; resumeVideo() turns the sound on.
    movie.setVolume(0);
    listen(movie, MovieStream::CONNECTED, [this] { startPreRoll(); });
    for (const Event<>& failure : {MovieStream::NOT_FOUND, MovieStream::BROKEN})
        listen(movie, failure, [this] { dispatch(STREAM_NOT_FOUND); });
    listen(movie, MovieStream::PICTURE, [this](const QImage& picture) { showPicture(picture); });
    listen(movie, MovieStream::COMPLETE, [this] { complete(); });
}

MovieStream* VideoComponent::stream() const
{
    return isConnected_ ? connection_.get() : nullptr;
}

void VideoComponent::startPreRoll()
{
    isConnected_ = true;
    if (plane_) {
        // The plane gets no area during the pre-roll; openPlane() gives it the full frame once
        // playback may be seen.
        plane_->setViewport({});
    } else {
        surface_.destroy();
        surface_ = add<Bitmap>();
        surface_->setName("movie");
        surface_->setSize(kFrame.width(), kFrame.height());
    }
    nsTimer_ = every(kFirstFrameCheckPeriod, [this, ticks = 0]() mutable {
        if (nsTime() > 0) {
            checkFirstFrame();
        } else if (++ticks == kFirstFrameChecks) {
            // A first frame that comes later still is caught as it arrives.
            nsTimer_.cancel();
            // Kept in nsTimer_ so that it still counts as active, which tells resumeVideo() that
            // the first picture is outstanding.
            nsTimer_ = listen(*connection_, MovieStream::PICTURE, [this] { checkFirstFrame(); });
        }
    });
    dispatch(VIDEO_READY_COMPLETE);
}

void VideoComponent::checkFirstFrame()
{
    nsTimer_.cancel();
    // If resumeVideo() came during the pre-roll, the movie plays on and is uncovered now.
    // Otherwise it returns to its start and the plane stays closed until resumeVideo().
    if (isResume_)
        openPlane();
    else
        resetVideo();
}

void VideoComponent::showPicture(const QImage& picture)
{
    if (plane_)
        plane_->show(picture);
    else
        surface_->setImage(picture);
}

void VideoComponent::complete()
{
    const auto duration = connection_->duration();
    // An end reported too early, or without a known duration, is ignored. For a movie of 10
    // seconds, 9.95 counts as the end and 9.8 doesn't.
    if (!duration || nsTime() <= *duration - kEndTolerance)
        return;
    isResume_ = false;
    dispatch(VIDEO_PLAY_COMPLETE);
}

void VideoComponent::openPlane()
{
    if (plane_)
        plane_->setViewport(kFrame);
}

void VideoComponent::resumeVideo()
{
    if (!stream())
        return;
    isResume_ = true;
    stream()->setVolume(1);
    contraollResume();
    // During the pre-roll checkFirstFrame() opens the plane instead.
    if (!nsTimer_.isActive())
        openPlane();
    dispatch(VIDEO_PLAY_BUBBLE);
}

void VideoComponent::pauseVideo()
{
    if (stream())
        stream()->pause();
}

// In the background the movie stays paused: the view puts it back to its start on the return.
void VideoComponent::contraollResume()
{
    if (stream() && data().isAppActivate)
        stream()->resume();
    else
        pauseVideo();
}

void VideoComponent::resetVideo()
{
    seekVideo(0);
}

void VideoComponent::seekVideo(double seconds)
{
    if (!stream())
        return;
    stream()->pause();
    stream()->seek(seconds);
}

double VideoComponent::nsTime() const
{
    return stream() ? std::round(stream()->time() * 100) / 100 : -1;
}

double VideoComponent::nsTotalTime() const
{
    return stream() ? stream()->duration().value_or(0) : 0;
}

void VideoComponent::onDeactivate()
{
    // A movie still in its muted pre-roll is left to finish it.
    if (isResume_)
        pauseVideo();
}

void VideoComponent::onActivate()
{
    data().mentorSeekTime = -1;
    dispatch(VIDEO_ACTIVATE_COMPLETE);
}

void VideoComponent::trickLoad()
{
    MovieStream& sample = create<MovieStream>("video/sample.flv");
    sample.pause();
    after(100ms, [&sample] { sample.destroy(); });
}

void VideoComponent::onDestroy()
{
    // The plane belongs to the device and outlives the player, so its area has to be given up
    // here.
    if (plane_)
        plane_->setViewport({});
}

} // namespace pelinor
