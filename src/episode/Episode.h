// Teaches one word in four stages: word card, movie, mini game and summary.
#pragma once

#include "common/Screen.h"
#include "episode/NextWord.h"

namespace pelinor {

class Episode : public PageSprite, public Singleton<Episode> {
public:
    // Sent by the card ("episodecard") and the movie stage ("episodevideo") when they are ready.
    static constexpr Event<QString> CREATE_COMPLETE{"CREATE_COMPLETE"};

    // The card has spoken the word.
    void playSoundComplete();
    // Flips the card away.
    void addEffect();
    void playVideoComplete();
    // Tells the learner that the movie can't be played; the dialog leads back out of the word.
    void showMissingMovie();
    void nextEpisode() { leave(Direction::Next); }
    void backEpisode() { leave(Direction::Back); }

private:
    void onLoadComplete(const Xml& record) override;
    void onDestroy() override;
    void sendSkipMark();
    void prepareCard();
    void showCard();
    void startMovie();
    void addGame();
    void addSummary();
    void leave(Direction direction);

    Xml record_;
    bool wasNew_ = false;
    bool isMovieReady_ = false;
    Handle flipTimer_;
    Handle leaving_;
};

} // namespace pelinor
