// The phrase game: the learner fills a phrase's blanks, left to right, from six word buttons.
#pragma once

#include "games/GameSprite.h"

#include <QStringList>

namespace pelinor {

// The positions of the three longest words, the earlier of equally long ones; ascending.
std::vector<int> chooseBlankWords(const QStringList& words);

class SequencerGame : public GameSprite, public GameSingleton<SequencerGame> {
public:
    SequencerGame() : GameSprite("SequencerGame") {}

    void gameStart(const Xml& record) override;
    void gameStop() override;

private:
    struct Blank {
        Clip* slot;
        QString word;
    };

    void addPhraseRow(const QStringList& words);
    void addButtons();
    void judge(Clip& button, const QString& word);

    std::vector<Blank> blanks_;
    size_t current_ = 0;
    Handle pendingPick_;
};

} // namespace pelinor
