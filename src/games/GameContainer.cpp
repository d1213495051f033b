#include "games/GameContainer.h"

#include "common/Screen.h"
#include "episode/EpisodeVideo.h"
#include "games/GameClock.h"
#include "games/boss/BossGame.h"
#include "games/letters/CrusherGame.h"
#include "games/letters/SliderGame.h"
#include "games/phrase/SequencerGame.h"
#include "games/spinner/SpinnerGame.h"
#include "games/stage/GameBgContainer.h"
#include "games/stage/GameLife.h"
#include "games/stage/GamePopup.h"
#include "games/stage/GameTopContainer.h"
#include "games/stage/TimerBar.h"

#include <unordered_map>

namespace pelinor {
namespace {

constexpr double kBoardY = -20;
constexpr Duration kAfterResult = 500ms;

template <class Game>
GameSprite& game()
{
    return Game::getInstace();
}

struct GameRow {
    GameSprite& (*game)();
    BySpeed<Seconds> timeLimit;
    bool lowersQuality = true;
};

const std::unordered_map<Id, GameRow> kGames{
    {GameContainer::CRUSHER_GAME, {game<CrusherGame>, Data::crusherTimeAry}},
    {GameContainer::SLIDER_GAME, {game<SliderGame>, Data::sliderTimeAry}},
    {GameContainer::SPINNER_GAME, {game<SpinnerGame>, Data::spinnerTimeAry}},
    {GameContainer::SEQUENCER_GAME, {game<SequencerGame>, Data::idiomTimeAry, false}},
    {GameContainer::BOSS_GAME, {game<BossGame>, Data::bossTimeAry}},
};

} // namespace

GameContainer::GameContainer()
{
    keepTimeBy(GameClock::getInstance().time());
}

void GameContainer::setPosition(double x, double y, Id type)
{
    moveTo(x, y);
    gameType_ = type;

    GameBgContainer& background = GameBgContainer::getInstace();
    background.setPosition(0, -background.height(), type);
    addChild(background);
    tween(background, 0.5s).y(kBoardY).after(0.3s).ease(QEasingCurve::InOutQuad);

    GameTopContainer& top = GameTopContainer::getInstace();
    top.setPosition(0, -top.height());
    addChild(top);
    tween(top, 0.5s).y(0).ease(QEasingCurve::InOutQuad);

    animationDelay(800ms, [this] { startIntro(); });
}

void GameContainer::startIntro()
{
    EpisodeVideo::destroyInstance();
    GameBgContainer& background = GameBgContainer::getInstace();
    listenOnce(background, GameBgContainer::TWEEN_COMPLETE, [this] { addGame(); });
    background.startReady(isBoss() ? 2s : 1.5s);
}

void GameContainer::addGame()
{
    TimerBar::getInstance().setVisible(true);
    const GameRow& row = kGames.at(gameType_);
    if (row.lowersQuality)
        stage().setQuality(Stage::Quality::Medium);
    game_ = &row.game();
    isBoss() ? runBossQuiz() : runWordGame();
    listen(*game_, GAME_START, [this] { startCountdown(); });
    animationDelay(0.2s, [this] { game_->gameStart(inputData_); });
}

void GameContainer::startCountdown()
{
    const int gameTime = isBoss() ? 0 : inputData_["miniGameTime"].toInt();
    TimerBar& bar = TimerBar::getInstance();
    bar.setTime(gameTime > 0 ? Seconds(gameTime)
                             : kGames.at(gameType_).timeLimit[data().gameSpeed]);
    bar.start();
}

void GameContainer::runWordGame()
{
    GameLife& lives = GameLife::getInstace();
    lives.setPosition();
    addChildAt(lives, 1);
    lives.setLifeNum(3);
    game_->setPosition(0, kBoardY);
    addChild(*game_);

    listen(*game_, GAME_COMPLETE, [this, &lives] {
        constexpr std::array kPraise{GamePopup::OK, GamePopup::GOOD, GamePopup::GREAT};
        showBanner(kPraise.at(size_t(lives.lifeNum() - 1)));
        endWordGame();
    });
    listen(*game_, GAME_FAIL, [this, &lives] {
        lives.setLifeNum(lives.lifeNum() - 1);
        showBanner(GamePopup::BAD);
        if (lives.lifeNum() == 0)
            endWordGame();
    });
    listen(TimerBar::getInstance(), GAME_TIMEOVER, [this] {
        data().gameLife = 0;
        showBanner(GamePopup::TIMEOVER);
        endWordGame();
    });
}

void GameContainer::endWordGame()
{
    game_->gameStop();
    TimerBar::getInstance().stop();
    animationDelay(kAfterResult, [this] { dispatch(GAME_OVER); });
}

void GameContainer::runBossQuiz()
{
    addChildAt(*game_, 1);
    GameTopContainer::getInstace().bossCount(0, inputData_.count("quizWord"));
    listen(*game_, GAME_COMPLETE, [this] { endBossQuestion(GamePopup::GOOD); });
    listen(*game_, GAME_FAIL, [this] { endBossQuestion(GamePopup::BAD); });
    listen(TimerBar::getInstance(), GAME_TIMEOVER,
           [] { BossGame::getInstace().addTimeOverEffect(); });
}

void GameContainer::endBossQuestion(Id banner)
{
    showBanner(banner);
    TimerBar::getInstance().stop();
    const BossGame& quiz = BossGame::getInstace();
    isReportDue_ = quiz.nowNum() + 1 == quiz.totalNum();
    animationDelay(kAfterResult, [this] { stepBossQuiz(); });
}

void GameContainer::stepBossQuiz()
{
    BossGame& quiz = BossGame::getInstace();
    if (quiz.nowNum() + 1 == quiz.totalNum())
        return endBossQuiz();
    TimerBar::getInstance().start();
    quiz.addEffect();
    GameTopContainer::getInstace().bossCount(quiz.nowNum(), quiz.totalNum());
}

void GameContainer::endBossQuiz()
{
    isReportDue_ = false; // The results screen sends them.
    TimerBar::getInstance().setVisible(false);
    GameTopContainer::getInstace().gotoFrame("clear");
    BossGame::getInstace().clear();
}

void GameContainer::showBanner(Id kind)
{
    GamePopup& banner = GamePopup::getInstance();
    addChild(banner); // First, so that its fades keep the game's time.
    banner.setPosition(0, 0, kind);
    banner.setArtProperty("aside", isBoss());
}

void GameContainer::gamePause()
{
    if (!std::exchange(isPaused_, true))
        gameClock().hold();
}

void GameContainer::gameResume()
{
    if (std::exchange(isPaused_, false))
        gameClock().release();
}

// A learner who leaves after the last answer has still played the quiz to its end.
void GameContainer::onDestroy()
{
    gameResume();
    if (isReportDue_)
        xmlLoader().onLoad(Data::CONTENT_BOSS_CLEAR);
}

} // namespace pelinor
