#include "Test.h"

#include "games/boss/BossRules.h"
#include "popup/PopupContainer.h"
#include "support/GamePlayer.h"

namespace pelinor {
namespace {

class BossQuiz : public AppTest {
protected:
    void begin()
    {
        open(Data::CONTENT_BOSS_COURSE);
        advance(3.2s);
    }

    void answer(const QString& word, bool rightly = true)
    {
        player.answer(word, rightly);
        advance(0.6s);
    }

    harness::GamePlayer player{*this};
};

TEST(BossRules, BlankBracedTargetsAndCapTheComboBonus)
{
    EXPECT_EQ(blankTargets("} {a} { b {long} c {").text, "} _____ { b _____ c {");
    int total = 0;
    for (int combo = 1; combo <= 21; ++combo)
        total += comboBonus(combo);
    EXPECT_EQ(total, 515);
}

TEST_F(BossQuiz, ReportsRightWrongAndTimedOutAnswersEvenAfterAFailureAndClearsTheCourse)
{
    begin();
    data().dayGroupNum = 3;
    data().dayNum = 1;
    answer("apple");
    answer("garden");
    answer("rain", false);
    service.fail("url_gameBossClearAct");
    advance(10.5s);
    EXPECT_EQ(text("nowText") + text("totalText"), "4/4");
    service.restore("url_gameBossClearAct");
    tap("AlertPopup/btn");
    EXPECT_EQ(service.queries("url_gameBossClearAct"),
              QStringList(2, "logCellSubIdx=777&rW=2&sCB=1&rCB=2&deviceType=AD"));
    advance(4.69s);
    EXPECT_EQ(text("correctTxt"), "x  7");
    EXPECT_NE(text("totalScoreTxt"), "430");
    advance(0.01s);
    EXPECT_EQ(text("totalScoreTxt"), "430");
    tap("btn1");
    EXPECT_EQ(screen(), Data::CONTENT_COURSE_CLEAR);
}

TEST_F(BossQuiz, DoesNotRunOnBehindThePauseDialogOrInTheBackground)
{
    begin();
    player.answer("apple");
    tap("backBtn");
    advance(60s);
    tap("continueBtn");
    advance(9s);
    EXPECT_EQ(text("nowText"), "2");

    player.answer("garden");
    minimise();
    advance(60s);
    restore();
    EXPECT_EQ(text("nowText"), "3");
    tap("backBtn");
    tap("PopupContainer/backBtn");
    EXPECT_EQ(screen(), Data::CONTENT_BIZ_COURSE);
}

TEST_F(BossQuiz, CopesWithALatePictureASingleQuestionAndNone)
{
    service.hold("pic/220x220/FFF2CC/1F34E.png");
    begin();
    advance(11s);
    const QRectF chat = rectOf("chat");
    service.releaseAll();
    advance(1s);
    EXPECT_EQ(rectOf("chat"), chat);
    EXPECT_EQ(count("QuestionBubble"), 2);

    service.on("url_gameBoss", "<r><quizWord><quizWord>only</quizWord></quizWord></r>");
    begin();
    EXPECT_EQ(count("wordText"), 1);
    service.on("url_gameBoss", "<r/>");
    begin();
    EXPECT_EQ(screen(), Data::CONTENT_BIZ_COURSE);
}

} // namespace
} // namespace pelinor
