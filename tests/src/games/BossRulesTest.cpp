/*
 * Checks the rules behind the boss quiz on plain values, without opening a screen. They cover a
 * quiz from start to end: blanking the sentence, drawing the wrong choice, tallying the answers
 * and deciding whether the day just cleared ends the course.
 */
#include "Test.h"

#include "games/boss/BossRules.h"
#include "utils/KovUtil.h"

namespace pelinor {
namespace {

TEST(BossRules, BlanksEveryClosedSpanAndLeavesStrayBraces)
{
    // The numbers tell where each blank starts in the new text. A blank is five underscores
    // whatever it hides, so those of the first case start at 2 and 12. Of two opening braces the
    // one nearer the closing brace counts, and an empty {} is blanked too.
    const std::tuple<QString, QString, std::vector<int>> cases[]{
        {"I {a} and {elephants}.", "I _____ and _____.", {2, 12}},
        {"no {end", "no {end", {}},
        {"{x {y} z", "{x _____ z", {3}},
        {"} {a} { b {long} c {", "} _____ { b _____ c {", {2, 12}},
        {"a} {} b}", "a} _____ b}", {3}},
    };
    for (const auto& [sentence, text, blanks] : cases) {
        EXPECT_EQ(blankTargets(sentence).text, text);
        EXPECT_EQ(blankTargets(sentence).blanks, blanks) << qPrintable(sentence);
    }
}

TEST(BossRules, PaysForEachAnswerOfACombo)
{
    // Ten in a row pay 0 + 1 + ... + 9 = 45; from 20 to 22, two more answers add 200. The wrong
    // answer and the lone right one after it change neither figure.
    for (const auto& [run, bonus] : {std::pair(1, 0), {10, 45}, {20, 415}, {22, 615}}) {
        BossTally tally;
        for (int i = 0; i < run; ++i)
            tally.countRight();
        tally.countWrong();
        tally.countRight();
        EXPECT_EQ(tally.comboBonus, bonus);
        EXPECT_EQ(tally.maxCombo, run);
    }
}

TEST(BossRules, DrawsAWrongWordAsOftenAsItIsAnAnswer)
{
    KovUtil::seed(1);
    // Without cat three entries remain and two are dog, so 900 draws give about 600. Cat differs
    // in case and stays in the draw.
    const std::vector<BossQuestion> quiz{
        {.word = "cat"}, {.word = "dog"}, {.word = "dog"}, {.word = "Cat"}};
    QStringList drawn;
    for (int i = 0; i < 900; ++i)
        drawn << *drawWrongWord(quiz, "cat");
    EXPECT_EQ(drawn.count("cat"), 0);
    EXPECT_NEAR(double(drawn.count("dog")), 600, 50);
    EXPECT_FALSE(drawWrongWord({{.word = "cat"}, {.word = "cat"}}, "cat"));
}

TEST(BossRules, OnlyTheFirstClearOfTheLastDayClearsTheCourse)
{
    const auto clears = [](QByteArray courseStatus, QByteArray dayStatus, int group) {
        Data state;
        state.courseGroupObj = *Xml::parse("<g><courses><course/><course><status>" + courseStatus +
                                           "</status></course></courses></g>");
        // Counted from zero, this picks the course that carries the status.
        state.subCourseNum = 1;
        state.selectDayInfo = *Xml::parse("<r><dayGroup><day><daySeq>1</daySeq></day></dayGroup>"
                                          "<dayGroup><day><daySeq>2</daySeq><status>" +
                                          dayStatus + "</status></day></dayGroup></r>");
        state.dayGroupNum = group;
        return clearsCourse(state);
    };
    EXPECT_TRUE(clears("studying", "studying", 1));
    EXPECT_FALSE(clears("studying", "studying", 0));
    EXPECT_FALSE(clears("clear", "studying", 1));
    EXPECT_FALSE(clears("studying", "clear", 1));
    EXPECT_FALSE(clearsCourse(Data()));
}

} // namespace
} // namespace pelinor
