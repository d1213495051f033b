#include "episode/components/EpisodeButtons.h"

#include "common/Scrap.h"
#include "episode/Episode.h"

namespace pelinor {

void wireScrapButton(Node& stage)
{
    KovBtn& button = stage.child<KovBtn>("scrapBtn");
    Clip& mark = button.child("bg");
    mark.gotoFrame(data().isScraped);
    // Another stage's star may be tapped while this one is up, unseen or on its way in.
    followScraps(
        button, [] { return data().vocaIdx; },
        [&mark](const QString& isScraped) { mark.gotoFrame(isScraped); });
    button.withPressTween().onClickWithSound([] { toggleScrap(data().vocaIdx, data().isScraped); });
}

void wireSkipButton(Node& stage)
{
    stage.child<KovBtn>("skipBtn").withPressTween().onClickWithSound(
        [] { Episode::getInstance().nextEpisode(); });
}

void wireEpisodeButtons(Node& stage)
{
    wireScrapButton(stage);
    wireSkipButton(stage);
    stage.child<KovBtn>("backBtn").withPressTween().onClickWithSound(
        [] { Episode::getInstance().backEpisode(); });
}

} // namespace pelinor
