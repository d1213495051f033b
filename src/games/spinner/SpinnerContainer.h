// The slot machine: a reel for each character of the word, the push button and the meaning.
#pragma once

#include "games/GameSprite.h"

namespace pelinor {

class SpinnerClip;

class SpinnerContainer : public Node, public GameSingleton<SpinnerContainer> {
public:
    static constexpr Event<> CLICK_PUSH{"CLICK_PUSH"};

    void setPosition(double x = 8, double y = 166) { moveTo(x, y); }
    // `record` gives the meanings.
    void setSpinner(const QString& word, const Xml& record);
    QString getWord() const;
    // Switches off the push button and the first reel.
    void eventDestroy();

private:
    void addReels(const QString& word);

    std::vector<SpinnerClip*> spinnerAry_;
};

} // namespace pelinor
