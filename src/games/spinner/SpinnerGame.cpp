/*
 * Hands the word in upper case to the shared board, and answers each push by comparing it with
 * what the reels spell.
 */
#include "games/spinner/SpinnerGame.h"

#include "games/spinner/SpinnerContainer.h"

namespace pelinor {

void SpinnerGame::gameStart(const Xml& record)
{
    const QString word = record["expression"].text().toUpper();
    SpinnerContainer& board = SpinnerContainer::getInstace();
    board.setPosition();
    addChild(board);
    board.setSpinner(word, record);
    // The handle lets gameStop end the judging.
    judging_ = listen(board, SpinnerContainer::CLICK_PUSH, [this, &board, word] {
        dispatch(board.getWord() == word ? GAME_COMPLETE : GAME_FAIL);
    });
    dispatch(GAME_START);
}

} // namespace pelinor
