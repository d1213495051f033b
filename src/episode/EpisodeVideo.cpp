#include "episode/EpisodeVideo.h"

#include "episode/Episode.h"
#include "episode/components/EpisodeButtons.h"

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

void EpisodeVideo::onPlayComplete()
{
    if (std::exchange(isComplete_, true))
        return;
    unlisten(child("hitVideo"));
    Episode::getInstance().playVideoComplete();
}

} // namespace pelinor
