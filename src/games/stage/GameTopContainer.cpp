#include "games/stage/GameTopContainer.h"

#include "common/Screen.h"
#include "episode/components/EpisodeButtons.h"
#include "games/GameContainer.h"
#include "games/stage/TimerBar.h"

namespace pelinor {
namespace {

void leaveGame()
{
    GameContainer::destroyInstance();
    screens().backContent();
}

} // namespace

GameTopContainer::GameTopContainer(Art art) : Clip(std::move(art))
{
    child<KovBtn>("backBtn").withPressTween().onClickWithSound([this] { goBack(); });
}

void GameTopContainer::setPosition(double x, double y)
{
    moveTo(x, y);
    TimerBar::getInstance().setPosition();
    addChild(TimerBar::getInstance());
    gotoFrame(
        GameContainer::getInstance().gameType()); // Only the boss quiz has a frame of its own.
    wireSkipButton(*this);
    wireScrapButton(*this);
}

void GameTopContainer::bossCount(int index, int total)
{
    gotoFrame(GameContainer::BOSS_GAME);
    child<TextField>("nowText").setNumber(index + 1);
    child<TextField>("totalText").setText('/' + QString::number(total));
}

void GameTopContainer::changeSummary()
{
    gotoFrame("summary");
    wireScrapButton(*this);
    child<KovBtn>("retryBtn").withPressTween().onClickWithSound([] {
        screens().addContent(Data::CONTENT_EPISODE_WORD);
    });
}

// Leaving a word or its summary waits for the episode's reload of the word list: should that fail,
// the learner stays in the game or the summary and may press again. The host goes with the page.
void GameTopContainer::goBack()
{
    const QString label = currentLabel();
    if (label == "clear")
        return leaveGame();
    if (label != GameContainer::BOSS_GAME)
        return screens().backContent();
    GameContainer& host = GameContainer::getInstance();
    host.gamePause();
    popups().addBossPopup();
    listen(popups(), PopupContainer::POPUP_EVENT_CLOSE, [&host] { host.gameResume(); });
    listen(popups(), PopupContainer::POPUP_EVENT_CONFIRM, leaveGame);
}

} // namespace pelinor
