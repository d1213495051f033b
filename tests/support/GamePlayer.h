// Plays the games by real taps and drags, as a learner who knows the answer would.
#pragma once

#include "support/App.h"

namespace pelinor::harness {

class GamePlayer {
public:
    explicit GamePlayer(App& app) : app_(app) {}

    // Opens an episode of that word and game, and hurries it on to the start of the game.
    void startGame(const QString& miniGame, const QString& expression, int miniGameTime = 0);
    // From the word card of an episode to its game's board.
    void skipToGame();

    // The word game that is running.
    void solve(const QString& expression);
    void pickWrongly(const QString& expression);
    // Taps the boss quiz's button with that word, or the other one.
    void answer(const QString& word, bool rightly = true);

    QString meaning = "코끼리"; // Of the word that startGame() is given.

private:
    // The letter or word that the board wants next; empty when it is solved.
    QString wanted(const QString& expression) const;
    void pick(const std::function<bool(const QString&)>& isWanted);
    void turnReel(int index, QChar to);

    App& app_;
};

} // namespace pelinor::harness
