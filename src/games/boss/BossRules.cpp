/*
 * Reads the boss quiz's questions from XML and does the sums around them: a wrong choice, a
 * sentence with its target blanked, the running score, and whether this day finishes its course.
 * Only the tally keeps state between calls.
 */
#include "games/boss/BossRules.h"

#include "bizCourse/BizCourse.h"
#include "utils/KovUtil.h"

#include <QStringList>

namespace pelinor {
namespace {

// By the length of the combo; a longer one earns the last entry.
constexpr std::array kComboBonus{0,  0,  1,  2,  3,  4,  5,  6,  7,  8,  9,
                                 10, 15, 20, 25, 30, 35, 40, 45, 50, 100};

} // namespace

std::vector<BossQuestion> questionsIn(const Xml& quiz)
{
    std::vector<BossQuestion> questions;
    for (const Xml& each : quiz.children("quizWord")) {
        questions.push_back({.sentence = each["quizEng"].text(),
                             .translation = each["quizKor"].text(),
                             .picturePath = each["quizImage"].text(),
                             .word = each["quizWord"].text(),
                             .meaning = each["quizMeaning"].text()});
    }
    return questions;
}

std::optional<QString> drawWrongWord(const std::vector<BossQuestion>& questions,
                                     const QString& rightWord)
{
    QStringList others;
    for (const BossQuestion& question : questions) {
        // The comparison is exact, so a word that differs only in case counts as another. A word
        // shared by several questions goes in once for each of them.
        if (question.word != rightWord)
            others << question.word;
    }
    if (others.isEmpty())
        return std::nullopt;
    return others[int(KovUtil::getRandomNumber(double(others.size())))];
}

BlankedSentence blankTargets(const QString& sentence)
{
    BlankedSentence result;
    int opening = -1;
    for (const QChar character : sentence) {
        if (character == '}' && opening >= 0) {
            // The text already holds the brace and the target, so it is cut back to the opening:
            // "I {like} it" gives "I _____ it" with a blank at 2. A second '{' before the '}'
            // moves the opening on to itself.
            result.text = result.text.left(opening) + BlankedSentence::kBlank;
            result.blanks.push_back(std::exchange(opening, -1));
            continue;
        }
        if (character == '{')
            opening = int(result.text.size());
        result.text += character;
    }
    return result;
}

void BossTally::countRight()
{
    ++correctCount;
    maxCombo = std::max(maxCombo, ++combo);
    // The combo already counts this answer: the first right one adds 0, the second 1 and the third
    // 2, so three in a row give 3. From the 20th on, each adds 100.
    comboBonus += kComboBonus[std::min(size_t(combo), kComboBonus.size() - 1)];
}

bool clearsCourse(const Data& state)
{
    const Xml course = state.courseGroupObj["courses"].at("course", state.subCourseNum);
    const Xml day = state.selectDayInfo.at("dayGroup", state.dayGroupNum).at("day", state.dayNum);
    if (!day.exists() || course["status"] == "clear" || day["status"] == "clear")
        return false;
    return day["daySeq"] == lastDayOf(state.selectDayInfo)["daySeq"].text();
}

} // namespace pelinor
