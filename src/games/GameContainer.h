// The game host: background, intro, top bar, countdown, lives and banners around one game.
#pragma once

#include "common/Data.h"
#include "games/GameSprite.h"

namespace pelinor {

class GameContainer : public Node, public GameEvents, public Singleton<GameContainer> {
public:
    GameContainer();

    static constexpr Id CRUSHER_GAME{"CrusherGame"};
    static constexpr Id SLIDER_GAME{"SliderGame"};
    static constexpr Id SPINNER_GAME{"SpinnerGame"};
    static constexpr Id SEQUENCER_GAME{"SequencerGame"};
    static constexpr Id BOSS_GAME{"BossGame"};

    // Half a second after a word game has ended; never for the boss quiz.
    static constexpr Event<> GAME_OVER{"GAME_OVER"};

    // Starts the intro; the game follows by itself.
    void setPosition(double x, double y, Id type);
    void setInputData(const Xml& record) { inputData_ = record; }
    Id gameType() const { return gameType_; }

    // Holds the game's time, and releases it.
    void gamePause();
    void gameResume();

private:
    void onDestroy() override;
    bool isBoss() const { return gameType_ == BOSS_GAME; }
    void startIntro();
    void addGame();
    void startCountdown();
    void runWordGame();
    void endWordGame();
    void runBossQuiz();
    void endBossQuestion(Id banner);
    void stepBossQuiz();
    void endBossQuiz();
    void showBanner(Id kind);

    Id gameType_;
    Xml inputData_;
    GameSprite* game_ = nullptr;
    bool isPaused_ = false;
    bool isReportDue_ = false; // The last boss question is answered, and the results not yet sent.
};

} // namespace pelinor
