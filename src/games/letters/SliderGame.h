// The learner fills the blanks by tapping letters that pass on an endless belt.
#pragma once

#include "games/letters/LetterGame.h"

namespace pelinor {

class SliderGame : public LetterGame, public GameSingleton<SliderGame> {
public:
    SliderGame();

    void gameStop() override;

private:
    void createBoxes(const QString& blankedLetters) override;
    void tweenListContainer();
    void dimPassedBoxes();

    Node& listContainer_ = child<Node>("listContainer");
    std::vector<Clip*> boxes_;
};

} // namespace pelinor
