// The learner fills the blanks by tapping boxes in a grid, which crack and fly apart.
#pragma once

#include "games/letters/LetterGame.h"

namespace pelinor {

class CrusherGame : public LetterGame, public GameSingleton<CrusherGame> {
public:
    CrusherGame();

private:
    void createBoxes(const QString& blankedLetters) override;
    void crack(Clip& box, QChar letter);
    void startEffect(Clip& box, QChar letter);

    Clip& motion_ = create<Clip>("CrusherMotion");
    bool isClick_ = true; // False while a box is being crushed.
};

} // namespace pelinor
