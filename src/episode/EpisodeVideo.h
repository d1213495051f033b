// An episode's second stage: the movie scene in which the word is used.
#pragma once

#include "common/components/MovieView.h"

namespace pelinor {

class CueGuide;

class EpisodeVideo : public MovieView, public Singleton<EpisodeVideo> {
public:
    EpisodeVideo() : MovieView("EpisodeVideo") {}

    void setPosition(double x = 568, double y = 320) { moveTo(x, y); }
    void setInputData(const Xml& record);
    // Shows `isScraped` of Data, as the word card has left it.
    void showScrap();
    // Shows the script, hooks the controls and starts the movie if it is connected.
    void resumeVideo();
    void onPlayComplete();

    // For the cue editor: the bubble's points, in percent of the frame.
    void setStartPoint(QPointF percent);
    void setEndPoint(QPointF percent);
    // From now on a tap on the movie picks a point, and a button of its own pauses.
    void showGuide();

private:
    void onMovieReady() override;
    void onMovieEnd() override { onPlayComplete(); }
    void onMovieMissing() override;
    CueGuide& guide();

    CueGuide* guide_ = nullptr;
    Xml record_;
    bool isStarted_ = false;
    bool isComplete_ = false;
};

} // namespace pelinor
