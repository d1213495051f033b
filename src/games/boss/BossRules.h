// The rules of the boss quiz that have no display in them.
#pragma once

#include "common/Data.h"

#include <optional>
#include <vector>

namespace pelinor {

struct BossQuestion {
    QString sentence; // With its target in braces.
    QString translation;
    QString picturePath;
    QString word;
    QString meaning;
};

std::vector<BossQuestion> questionsIn(const Xml& quiz);

// The answer word of a question drawn at random among those whose word is another; nothing if
// there is none.
std::optional<QString> drawWrongWord(const std::vector<BossQuestion>& questions,
                                     const QString& rightWord);

struct BlankedSentence {
    static constexpr QLatin1String kBlank{"_____"};

    QString text;
    std::vector<int> blanks; // Where each starts in the text.
};

// Replaces each "{...}" by a blank. A brace without a partner stays.
BlankedSentence blankTargets(const QString& sentence);

struct BossTally {
    void countRight();
    void countWrong() { combo = 0; }

    int correctCount = 0;
    int combo = 0;
    int maxCombo = 0;
    int comboBonus = 0;
};

// Whether the current day is the last of its course and neither had been cleared before this run.
bool clearsCourse(const Data& state);

} // namespace pelinor
