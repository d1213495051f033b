// Plays one word's movie over the screen that asked for it. While it is up it holds the current
// screen id, so that back navigation and the network retry act on it. See WordVideoHost.
#pragma once

#include "common/components/MovieView.h"

namespace pelinor {

class MyWordVideo : public MovieView, public Singleton<MyWordVideo> {
public:
    static constexpr Event<> VIDEO_READY_COMPLETE{"VIDEO_READY_COMPLETE"};
    // The overlay is over: its movie has ended with repeat off, or the learner went back.
    static constexpr Event<> VIDEO_PLAY_COMPLETE{"VIDEO_PLAY_COMPLETE"};

    MyWordVideo() : MovieView("MyWordVideo") {}

    void setPosition(double x = 568, double y = 320);
    void resumeVideo() { startMovie(); }
    void onPlayComplete();

private:
    void show(const Xml& reply);
    void onMovieReady() override { dispatch(VIDEO_READY_COMPLETE); }
    void onMovieEnd() override { onPlayComplete(); }
    void onMovieMissing() override;

    bool hasEnded_ = false;
};

} // namespace pelinor
