// The rules of the boss quiz that need no display.
#pragma once

#include "common/Data.h"

namespace pelinor {

// What a right answer earns when it brings the combo to `combo`.
int comboBonus(int combo);

constexpr QLatin1String kBlank("_____");

struct BlankedSentence {
    QString text;
    std::vector<int> blanks; // Where each begins.
};

// Replaces every "{...}" by a blank. A brace without a partner stays as text.
BlankedSentence blankTargets(const QString& sentence);

// The answer word of a random other question; nothing if all have the same answer as `right`.
std::optional<QString> drawWrongWord(const std::vector<Xml>& questions, const QString& right);

// Whether the boss day in Data is the course's last day and has not been cleared before.
bool completesCourse(const Data& state);

} // namespace pelinor
