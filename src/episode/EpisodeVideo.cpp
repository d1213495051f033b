/*
 * Runs the movie stage on top of MovieView: setInputData starts the loading, resumeVideo brings up
 * script, controls and movie, and the outcome is passed on to Episode. isStarted_ and isComplete_
 * decide whether a missing movie is still worth reporting.
 */
#include "episode/EpisodeVideo.h"

#include "episode/Episode.h"
#include "episode/components/EpisodeButtons.h"
#include "episode/cueEditor/CueGuide.h"

namespace pelinor {

void EpisodeVideo::setInputData(const Xml& record)
{
    record_ = record;
    loadMovie(record["vocaMovie"].text(), record);
}

void EpisodeVideo::showScrap()
{
    child("bg").gotoFrame(data().isScraped);
}

void EpisodeVideo::resumeVideo()
{
    // Set before startMovie(), so that a movie found missing from here on is reported.
    isStarted_ = true;
    showScript(record_["scriptEng"].text(), record_["scriptKor"].text());
    startMovie();
    wireEpisodeButtons(*this);
    hookTap();
    hookRepeat();
}

void EpisodeVideo::onMovieReady()
{
    dispatch(Episode::CREATE_COMPLETE, "episodevideo");
}

// Until the card has flipped away, the episode reads isVideoStream() when it would start.
void EpisodeVideo::onMovieMissing()
{
    if (isStarted_ && !isComplete_)
        Episode::getInstance().showMissingMovie();
}

void EpisodeVideo::onPlayComplete()
{
    // The movie's end and outside callers both come here; just the first call is passed on.
    if (std::exchange(isComplete_, true))
        return;
    unhookTap();
    Episode::getInstance().playVideoComplete();
}

CueGuide& EpisodeVideo::guide()
{
    // Made on first use, so the stage has no guide layer until the cue editor needs one.
    if (!guide_)
        guide_ = &add<CueGuide>();
    return *guide_;
}

void EpisodeVideo::setStartPoint(QPointF percent)
{
    guide().markStart(percent);
}

void EpisodeVideo::setEndPoint(QPointF percent)
{
    guide().markEnd(percent);
}

void EpisodeVideo::showGuide()
{
    Clip& pauseArea = child("hitVideo2");
    pauseArea.setVisible(true);
    moveTapTo(pauseArea);
    guide().pickPointsOn(child("hitVideo"));
}

} // namespace pelinor
