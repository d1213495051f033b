#include "episode/components/EpisodeButtons.h"

#include "common/Scrap.h"
#include "episode/Episode.h"

namespace pelinor {

void wireScrapButton(Node& stage)
{
    KovBtn& button = stage.child<KovBtn>("scrapBtn");
    Clip& mark = button.child("bg");
    mark.gotoFrame(data().isScraped);
    button.withPressTween().onClickWithSound(
        [&mark] { mark.gotoFrame(toggleScrap(data().vocaIdx, data().isScraped)); });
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
