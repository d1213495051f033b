// The app's one movie player, which the episode and the word video borrow in turn. A movie
// pre-rolls muted to its first picture and waits at its start until resumeVideo().
#pragma once

#include "runtime/core/Singleton.h"
#include "runtime/display/Bitmap.h"
#include "runtime/media/MovieStream.h"

namespace pelinor {

class VideoPlane;

class VideoComponent : public Node, public Singleton<VideoComponent> {
public:
    // The player is on the stage and can be given its movie.
    static constexpr Event<> VIDEO_ADDSTAGE_COMPLETE{"VIDEO_ADDSTAGE_COMPLETE"};
    // Connected and pre-rolling, once per movie. While the server can't be reached the player
    // keeps trying, and this waits.
    static constexpr Event<> VIDEO_READY_COMPLETE{"VIDEO_READY_COMPLETE"};
    // Sent by every resumeVideo().
    static constexpr Event<> VIDEO_PLAY_BUBBLE{"VIDEO_PLAY_BUBBLE"};
    static constexpr Event<> VIDEO_PLAY_COMPLETE{"VIDEO_PLAY_COMPLETE"};
    // The movie can't be played: the server says that it lacks it, or it is larger than the app
    // takes. A server that refuses, stays silent or breaks off is neither, only a wait, however
    // long.
    static constexpr Event<> STREAM_NOT_FOUND{"STREAM_NOT_FOUND"};
    // The app has come back from the background.
    static constexpr Event<> VIDEO_ACTIVATE_COMPLETE{"VIDEO_ACTIVATE_COMPLETE"};

    void setPosition(double x = 0, double y = 0, const QString& kind = "WORD");
    void addVideo(const QString& path);
    // The same for a stream name that is formed already.
    void addStream(const QString& name);

    // Real playback, with sound.
    void resumeVideo();
    void pauseVideo();
    // Undoes pauseVideo() and nothing else.
    void contraollResume();
    // Back to the start, paused.
    void resetVideo();
    // Pauses, and shows the picture at that time.
    void seekVideo(double seconds);

    // In seconds, to two decimals; -1 without a stream.
    double nsTime() const;
    double nsTotalTime() const;

    void onDeactivate();
    void onActivate();
    // Runs a packaged clip unseen, so that the first real movie finds the decoders warm.
    void trickLoad();

private:
    void onDestroy() override;
    MovieStream* stream() const;
    void startPreRoll();
    void checkFirstFrame();
    void showPicture(const QImage& picture);
    void complete();
    void openPlane();

    VideoPlane* plane_ = nullptr; // Null: the movie is drawn on `surface_`.
    Ref<Bitmap> surface_;
    Ref<MovieStream> connection_;
    bool isConnected_ = false;
    bool isResume_ = false;
    Handle nsTimer_;
};

} // namespace pelinor
