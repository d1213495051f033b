// An episode's second stage: the movie scene in which the word is used.
#pragma once

#include "common/components/MovieView.h"

namespace pelinor {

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

private:
    void onMovieReady() override;
    void onMovieEnd() override { onPlayComplete(); }

    Xml record_;
    bool isComplete_ = false;
};

} // namespace pelinor
