/*
 * Keeps the quiz's study record in Data, then hands the quiz to the shared game host, or goes back
 * if the reply has no quizWord.
 */
#include "bossCourse/BossCourse.h"

#include "games/GameContainer.h"

namespace pelinor {

void BossCourse::onLoadComplete(const Xml& quiz)
{
    data().logCell = quiz["logCellSubIdx"].text();
    if (quiz["quizWord"].exists())
        addGame(quiz);
    else
        screens().backContent();
}

void BossCourse::addGame(const Xml& quiz)
{
    busy().removeLoading();
    GameContainer& host = GameContainer::getInstance();
    host.setPosition(0, 0, GameContainer::BOSS_GAME);
    host.setInputData(quiz);
    addChild(host);
}

} // namespace pelinor
