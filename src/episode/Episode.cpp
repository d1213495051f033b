/*
 * Leads through one word: card, movie, mini game, summary. onLoadComplete readies the hidden movie
 * and sends the skip mark, whose answer brings the card. From there playSoundComplete and
 * playVideoComplete move things on, each after a short pause, and the events of the game and the
 * summary do the rest. record_ feeds each stage, while data() carries the word list and the place
 * in it to the next screen. leave reloads that list before it picks where to go.
 */
#include "episode/Episode.h"

#include "episode/EpisodeCard.h"
#include "episode/EpisodeSummary.h"
#include "episode/EpisodeVideo.h"
#include "episode/components/EpisodeButtons.h"
#include "games/GameContainer.h"

namespace pelinor {
namespace {

const std::map<QString, Id> kGameTypes{
    {"crusher", GameContainer::CRUSHER_GAME},
    {"slider", GameContainer::SLIDER_GAME},
    {"spinner", GameContainer::SPINNER_GAME},
    {"sequencer", GameContainer::SEQUENCER_GAME},
};

// The card flies off as a picture of half its size, drawn at twice that.
constexpr double kSnapshotScale = 0.5;

} // namespace

void Episode::onLoadComplete(const Xml& record)
{
    record_ = record;
    data().logCell = record["logCellSubIdx"].text();
    data().vocaIdx = record["vocaIdx"].text();

    // The movie connects and pre-rolls unseen while the card is up.
    EpisodeVideo& movie = EpisodeVideo::getInstance();
    movie.setPosition();
    // Listens before the data goes in, so that a quick CREATE_COMPLETE is not missed.
    listen(movie, CREATE_COMPLETE, [this] { isMovieReady_ = true; });
    movie.setInputData(record);
    movie.setAlpha(0);
    addChild(movie);

    data().currentWord = indexOfWord(data().selectWordInfo, data().cellOrder);
    // Read now, because leave replaces the word list and needs to know how the word stood at the
    // start.
    wasNew_ = data().selectWordInfo.at("word", data().currentWord)["status"] == "yet";
    sendSkipMark();
}

// If the mark fails, the reply to the network dialog's retry stands in for its answer.
void Episode::sendSkipMark()
{
    xmlLoader().onLoad(Data::CONTENT_EPISODE_SKIP);
    listen(xmlLoader(), XMLLoader::LOAD_COMPLETE, [this](const Reply& reply) {
        // The loader reports other requests here too; the first that fits ends the listening, so
        // the card is built once.
        if (reply.request != Data::CONTENT_EPISODE_SKIP &&
            reply.request != Data::CONTENT_EPISODE_WORD)
            return;
        unlisten(xmlLoader(), XMLLoader::LOAD_COMPLETE);
        prepareCard();
    });
}

void Episode::prepareCard()
{
    EpisodeCard& card = EpisodeCard::getInstance();
    card.setPosition();
    listen(card, CREATE_COMPLETE, [this] { after(100ms, [this] { showCard(); }); });
    card.setInputData(record_);
    card.setAlpha(0);
    addChild(card);
}

void Episode::showCard()
{
    busy().removeLoading();
    EpisodeCard& card = EpisodeCard::getInstance();
    card.setAlpha(1);
    // In the background the word is not spoken until the app is active again.
    if (data().isAppActivate)
        card.vocaSoundPlay();
    else
        card.listenOnce(stage(), Stage::ACTIVATE, [&card] { card.vocaSoundPlay(); });
}

void Episode::playSoundComplete()
{
    flipTimer_ = after(500ms, [this] { addEffect(); });
}

void Episode::addEffect()
{
    // If the flip is called for before the half second is up, the timer must not start a second
    // one on a card already destroyed.
    flipTimer_.cancel();
    EpisodeCard& card = EpisodeCard::getInstance();
    const QRectF face = card.extent();
    Node& holder = add<Node>();
    holder.setName("cardSnapshot");
    // A face at (40, 60) puts the picture at (20, 30), which the holder's scale of 2 brings back
    // to (40, 60).
    holder.add<Bitmap>(card.snapshot(face, kSnapshotScale)).moveTo(face.topLeft() * kSnapshotScale);
    holder.setScale(1 / kSnapshotScale);
    holder.moveTo(card.position());
    // The card's picture, extent and position have been taken by now; the tween works on the
    // holder.
    card.destroy();

    EpisodeVideo& movie = EpisodeVideo::getInstance();
    movie.showScrap();
    movie.setAlpha(1);
    sound().playEffect(SoundComponent::EFFECT_FLIPCARD);
    tween(holder, 0.5s).y(-face.height()).rotation(30).onComplete([this, &holder] {
        holder.destroy();
        startMovie();
    });
}

void Episode::startMovie()
{
    EpisodeVideo& movie = EpisodeVideo::getInstance();
    if (!movie.isVideoStream()) {
        wireEpisodeButtons(movie); // The way on, should another dialog replace this one.
        return showMissingMovie();
    }
    movie.resumeVideo();
    // A movie still connecting gets resumeVideo again once it is ready.
    if (!isMovieReady_)
        listen(movie, CREATE_COMPLETE, [&movie] { movie.resumeVideo(); });
}

void Episode::showMissingMovie()
{
    if (leaving_.isActive()) // The learner is on the way out already.
        return;
    // A late CREATE_COMPLETE would otherwise resume the movie behind the dialog.
    unlisten(EpisodeVideo::getInstance(), CREATE_COMPLETE);
    popups().addPopup(PopupContainer::POPUP_STREAM_NOT_FOUND);
}

void Episode::playVideoComplete()
{
    after(300ms, [this] { addGame(); });
}

void Episode::addGame()
{
    sound().playBgm(SoundComponent::BGM_MINIGAME);
    const auto type = kGameTypes.find(record_["miniGame"].text());
    if (type == kGameTypes.end())
        return;
    GameContainer& host = GameContainer::getInstance();
    host.setPosition(0, 0, type->second);
    host.setInputData(record_);
    listen(host, GameContainer::GAME_OVER, [this] { addSummary(); });
    addChild(host);
}

void Episode::addSummary()
{
    sound().stopBgm();
    EpisodeSummary& summary = EpisodeSummary::getInstance();
    summary.setPosition();
    summary.setInputData(record_);
    listen(summary, EpisodeSummary::SUMMARY_LOAD_COMPLETE,
           [&summary] { summary.addEffectSummary(); });
    // The game stays in place until the summary's effect is over.
    listen(summary, EpisodeSummary::EFFECT_COMPLETE, [] { GameContainer::destroyInstance(); });
    addChild(summary);
}

// Should the reload fail, the learner stays where they are and may press the button again.
void Episode::leave(Direction direction)
{
    leaving_ =
        xmlLoader().load(*this, Data::CONTENT_SELECT_WORD, [this, direction](const Xml& words) {
            data().selectWordInfo = words;
            // Needs the old cellOrder, which the next line replaces; the list and the place in it
            // are both set when the next screen opens.
            const Destination next = destinationAfter(words, data().cellOrder, wasNew_, direction);
            data().cellOrder = next.cellOrder;
            screens().addContent(next.screen);
        });
    listen(xmlLoader(), XMLLoader::ERROR, [this] { leaving_.cancel(); });
}

void Episode::onDestroy()
{
    sound().stopBgm();
    sound().stopEffect();
    sound().stopEffectClear();
}

} // namespace pelinor
