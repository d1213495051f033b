// What the crusher and the slider share: a word with blanked letters, filled from left to right.
#pragma once

#include "games/GameSprite.h"

namespace pelinor {

// The positions to blank, ascending. Only A to Z is blanked, and no more than `mostDistinct`
// different letters.
std::vector<int> chooseBlanks(const QString& word, int mostDistinct);

class LetterGame : public GameSprite {
public:
    void gameStart(const Xml& record) final;
    void gameStop() override { setInputEnabled(false); }

protected:
    struct Layout {
        double wordMiddleY;
        double meaningY;
        int mostDistinctBlanks;
    };

    LetterGame(Art art, Layout layout) : GameSprite(std::move(art)), layout_(layout) {}

    virtual void createBoxes(const QString& blankedLetters) = 0;
    Clip& addBox(Node& parent, const char* art, QChar letter,
                 std::function<void(Clip& box)> onClick);
    void judge(QChar letter);

private:
    void createExampleContainer();
    void markNextBlank();

    Layout layout_;
    QString wordStr_;
    std::vector<Node*> wordTxtGroup_;
    std::vector<int> barGroup_;
    size_t nowBar_ = 0;
};

} // namespace pelinor
