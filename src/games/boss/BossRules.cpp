#include "games/boss/BossRules.h"

#include "utils/KovUtil.h"

namespace pelinor {

int comboBonus(int combo)
{
    constexpr std::array kBonus{0,  0,  1,  2,  3,  4,  5,  6,  7,  8,  9,
                                10, 15, 20, 25, 30, 35, 40, 45, 50, 100};
    return kBonus.at(size_t(std::clamp(combo, 0, int(kBonus.size()) - 1)));
}

BlankedSentence blankTargets(const QString& sentence)
{
    BlankedSentence result;
    int openAt = -1;
    for (const QChar character : sentence) {
        if (character == '}' && openAt >= 0) {
            result.text = result.text.left(openAt) + kBlank;
            result.blanks.push_back(std::exchange(openAt, -1));
            continue;
        }
        if (character == '{')
            openAt = int(result.text.size());
        result.text += character;
    }
    return result;
}

std::optional<QString> drawWrongWord(const std::vector<Xml>& questions, const QString& right)
{
    const int count = int(questions.size());
    for (const int drawn : KovUtil::outputNum(count, count)) {
        if (const QString word = questions[size_t(drawn)]["quizWord"].text(); word != right)
            return word;
    }
    return std::nullopt;
}

bool completesCourse(const Data& state)
{
    const Xml course = state.courseGroupObj["courses"].at("course", state.subCourseNum);
    const Xml& map = state.selectDayInfo;
    const Xml day = map.at("dayGroup", state.dayGroupNum).at("day", state.dayNum);
    const Xml lastGroup = map.at("dayGroup", map.count("dayGroup") - 1);
    const Xml lastDay = lastGroup.at("day", lastGroup.count("day") - 1);
    return course["status"] != "clear" && day["status"] != "clear" &&
           day["daySeq"] == lastDay["daySeq"].text();
}

} // namespace pelinor
