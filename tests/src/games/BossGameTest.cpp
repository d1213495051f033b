/*
 * Plays the boss quiz through its screen, on a clock that the tests advance, and checks both what
 * the learner sees and what the service is sent. A test opens the course with begin(), answers
 * through the player and lets the wait before the next question pass; the last answer leads to the
 * results and to the url_gameBossClearAct request. A reply that a test sets, holds or fails on
 * service must be in place before the step that asks for it, often before begin().
 */
#include "Test.h"

#include "common/Screen.h"
#include "support/GamePlayer.h"

namespace pelinor {
namespace {

class BossQuiz : public AppTest {
protected:
    // Leaves the first question ready to be answered. Its bubble may still be sliding in, so a
    // test that measures it advances 0.3 s more.
    void begin()
    {
        open(Data::CONTENT_BOSS_COURSE);
        advance(3.2s);
    }

    // The quiz moves on half a second after an answer, so 0.6 s puts the next call on the next
    // question. A test that must act within that half second calls player.answer() itself.
    void answer(const QString& word, bool rightly = true)
    {
        player.answer(word, rightly);
        advance(0.6s);
    }

    void answerAll()
    {
        for (const char* word : {"apple", "garden", "rain", "elephant"})
            answer(word);
    }

    harness::GamePlayer player{*this};
};

TEST_F(BossQuiz, ReportsRightWrongAndTimedOutAnswersEvenAfterAFailureAndClearsTheCourse)
{
    begin();
    data().dayGroupNum = 3;
    data().dayNum = 1;
    answer("apple");
    answer("garden");
    answer("rain", false);
    // Must come before the 10.5 s in which the last question, elephant, runs out unanswered and
    // brings on the results.
    service.fail("url_gameBossClearAct");
    advance(10.5s);
    EXPECT_EQ(text("nowText") + text("totalText"), "4/4");
    service.restore("url_gameBossClearAct");
    tap("AlertPopup/btn");
    // The lost request and its retry carry the same result. The rW of 2 is rain and the elephant
    // that timed out; two right answers in a row give an rCB of 2 and an sCB of 1.
    EXPECT_EQ(service.queries("url_gameBossClearAct"),
              QStringList(2, "logCellSubIdx=777&rW=2&sCB=1&rCB=2&deviceType=AD"));
    // The total is still counting up 10 ms before its end at 4.7 s, while correctTxt already
    // stands. Its 7 exceeds the four questions, so it isn't this run's own count.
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
    EXPECT_EQ(text("nowText"), "1");
    EXPECT_EQ(frame("GameTopContainer/backBtn"), 1);
    tap("continueBtn");
    // The interrupted step to the second question finishes first, and what is left of the 9 s is
    // too short for that question to run out.
    advance(9s);
    EXPECT_EQ(text("nowText"), "2");

    player.answer("garden");
    minimise();
    advance(60s);
    restore();
    EXPECT_EQ(text("nowText"), "2");
    advance(0.5s);
    EXPECT_EQ(text("nowText"), "3");
    tap("backBtn");
    tap("PopupContainer/backBtn");
    EXPECT_EQ(screen(), Data::CONTENT_BIZ_COURSE);
    // Two of the four questions were still open, so leaving sends nothing. Once the last one is
    // answered, leaving does send the results.
    EXPECT_TRUE(service.queries("url_gameBossClearAct").isEmpty());
}

TEST_F(BossQuiz, AQuestionWhosePictureComesBehindThePauseDialogWaitsThere)
{
    service.hold("pic/220x220/FFF2CC/1F34E.png");
    begin();
    tap("backBtn");
    service.releaseAll();
    advance(5s);
    // The bubble starts at 350, 115 points below its resting place at 235: its slide hasn't begun,
    // although the picture has come.
    EXPECT_EQ(rectOf("QuestionBubble/sheet").top(), 350);
    tap("continueBtn");
    advance(0.3s);
    EXPECT_EQ(rectOf("QuestionBubble/sheet").top(), 235);
}

TEST_F(BossQuiz, CopesWithALatePictureASingleQuestionAndNone)
{
    service.hold("pic/220x220/FFF2CC/1F34E.png");
    begin();
    advance(11s);
    // Taken while the picture is still held back, so that a shift caused by its late arrival would
    // show below.
    const QRectF chat = rectOf("chat");
    service.releaseAll();
    advance(1s);
    EXPECT_EQ(rectOf("chat"), chat);
    EXPECT_EQ(count("QuestionBubble"), 2);

    service.on("url_gameBoss", "<r><quizWord><quizWord>only</quizWord></quizWord></r>");
    begin();
    // A quiz of one word has no other to draw as the wrong choice, so a single word is offered.
    EXPECT_EQ(count("wordText"), 1);
    service.on("url_gameBoss", "<r/>");
    begin();
    EXPECT_EQ(screen(), Data::CONTENT_BIZ_COURSE);
}

TEST_F(BossQuiz, HoldsTheResultsBehindThePauseDialog)
{
    begin();
    for (const char* word : {"apple", "garden", "rain"})
        answer(word);
    player.answer("elephant");
    tap("backBtn");
    advance(60s);
    EXPECT_FALSE(shows("BossGameClearContainer"));
    EXPECT_TRUE(service.queries("url_gameBossClearAct").isEmpty());
    tap("continueBtn");
    advance(0.5s);
    EXPECT_TRUE(shows("BossGameClearContainer"));
    EXPECT_EQ(service.queries("url_gameBossClearAct").size(), 1);
}

TEST_F(BossQuiz, SendsTheResultsOfAnAnsweredQuizThatIsLeftThroughThePauseDialog)
{
    begin();
    for (const char* word : {"apple", "garden", "rain"})
        answer(word);
    player.answer("elephant", false);
    tap("backBtn");
    advance(1s);
    tap("PopupContainer/backBtn");
    EXPECT_EQ(screen(), Data::CONTENT_BIZ_COURSE);
    // Three right answers in a row pay 0 + 1 + 2 = 3, and the wrong elephant makes the rW of 1.
    EXPECT_EQ(service.queries("url_gameBossClearAct"),
              QStringList{"logCellSubIdx=777&rW=1&sCB=3&rCB=3&deviceType=AD"});
}

TEST_F(BossQuiz, RepliesOnceWithTheRightWordAndScrollsTheChatOn)
{
    begin();
    advance(0.3s);
    EXPECT_EQ(text("QuestionBubble/engText"), "I eat an _____ every morning.");
    EXPECT_EQ(rectOf("QuestionBubble/sheet").topLeft(), QPointF(13, 235));

    // The first tap settles the question: the second adds no bubble and doesn't alter the
    // judgement. The bubble shows the right word although the wrong one was tapped.
    player.answer("apple", false);
    player.answer("apple");
    advance(0.5s);
    EXPECT_EQ(count("AnswerBubble"), 1);
    EXPECT_EQ(text("AnswerBubble/engText"), "apple");
    EXPECT_EQ(rectOf("BossGameAnswerBitmap"), QRectF(491, 240, 484, 131));
    // Still 4 after a wrong answer, but 3 after a right one in the test of the late tap: the count
    // covers questions not yet answered rightly, including those still to come.
    EXPECT_EQ(data().bossGameWrongCount, 4);

    advance(0.5s);
    EXPECT_EQ(rectOf("AnswerBubble/sheet").top(), 100);
    EXPECT_DOUBLE_EQ(item("AnswerBubble/sheet").opacity(), 0.3);
    EXPECT_EQ(rectOf("QuestionBubble[1]/sheet").top(), 233);
}

TEST_F(BossQuiz, PopsTheComboFromTheSecondRightAnswerInARow)
{
    begin();
    for (const auto& [word, isCombo] : {std::pair("apple", false), {"garden", true}}) {
        player.answer(word);
        advance(0.2s);
        EXPECT_EQ(shows("Combo"), isCombo);
        advance(0.5s);
        EXPECT_FALSE(shows("Combo"));
    }
    // The frame can be read while the combo is hidden, and keeps the value from the run of two.
    EXPECT_EQ(frame("Combo"), 2);
}

TEST_F(BossQuiz, JudgesATapThatComesJustBeforeTheTimeRunsOut)
{
    begin();
    advance(9.95s);
    // The 0.6 s in answer() carry the clock past the time limit, so a timeout that still fired
    // would add a second bubble.
    answer("apple");
    EXPECT_EQ(count("AnswerBubble"), 1);
    EXPECT_EQ(data().bossGameWrongCount, 3);
}

// A choice shows 450 points of its word, from 20 to 470 points in. A narrower word is centred on
// 245; a wider one starts at 20, cut at 470, and a second later scrolls at 100 points a second,
// for at most 2 s, until it ends at 470.
TEST_F(BossQuiz, ScrollsAWordWiderThanItsButtonAndStandsInForTheLearnersPicture)
{
    // A word about 600 points wide scrolls for 1.5 s, and none for longer than 2 s.
    struct Case {
        QString wide;
        double widthFrom, widthTo; // What the word measures.
        double length;             // Of the scroll, in seconds.
    };
    for (const auto& [wide, widthFrom, widthTo, length] :
         {Case{"look very much forward to", 595, 605, 1.5}, Case{QString(60, 'W'), 650, 1e6, 2}}) {
        service.on("url_gameBoss", "<r><userImage>missing</userImage><quizWord><quizWord>" + wide +
                                       "</quizWord></quizWord><quizWord><quizWord>up</quizWord>"
                                       "</quizWord></r>");
        // The timings below run from the moment the words appear, which the fixed 3.2 s of begin()
        // could overshoot.
        open(Data::CONTENT_BOSS_COURSE);
        advanceUntil([this] { return shows("wordBtn0") && !text("wordBtn0/wordText").isEmpty(); });
        // The right word may stand on either button, so the wide one is found by its text.
        const QString side = text("wordBtn0/wordText") == wide ? "wordBtn0" : "wordBtn1";
        const QString other = side == "wordBtn0" ? "wordBtn1" : "wordBtn0";
        const QQuickItem& word = item(side + "/wordText");
        const QQuickItem& narrow = item(other + "/wordText");
        // A word 600 points wide overhangs by 150, so its x goes from 20 through -55 at half time
        // to -130. The 60 W's overhang by more than 200 and must move faster than 100 points a
        // second to finish in 2 s.
        const double overhang = word.width() - 450;
        SCOPED_TRACE(QString("%1 points wide").arg(word.width()).toStdString());
        // The expected lengths hold for these widths alone, so a font that measures otherwise
        // stops the test here.
        ASSERT_GT(word.width(), widthFrom);
        ASSERT_LT(word.width(), widthTo);
        // The part of the word within the mask that it lies in, in the button's points.
        const auto shownFrom = [&word, &button = item(side)] {
            // Relies on the mask being the grandparent of the text; another item put between them
            // would make this measure the wrong one.
            const QQuickItem& mask = *word.parentItem()->parentItem();
            const QRectF window = mask.mapRectToItem(&button, {0, 0, mask.width(), mask.height()});
            const QRectF shown = word.mapRectToItem(&button, {0, 0, word.width(), word.height()});
            return shown.intersected(window);
        };

        EXPECT_NEAR(narrow.x() + narrow.width() / 2, 245, 0.5);
        advance(0.95s);
        EXPECT_EQ(word.x(), 20);
        EXPECT_NEAR(shownFrom().left(), 20, 0.5);
        EXPECT_NEAR(shownFrom().right(), 470, 0.5);
        advance(0.05s + length * 0.5s);
        EXPECT_NEAR(word.x(), 20 - overhang / 2, 3);
        // With 0.1 s to go, about 10 of the 150 points are left, which puts the right edge near
        // 480.
        advance(length * 0.5s - 0.1s);
        EXPECT_GT(word.x() + word.width(), 475);
        advance(0.15s);
        EXPECT_NEAR(word.x() + word.width(), 470, 0.5);
        EXPECT_NEAR(shownFrom().right(), 470, 0.5);
        // The word stays at its end and doesn't scroll back or start over.
        advance(1s);
        EXPECT_NEAR(word.x() + word.width(), 470, 0.5);
        EXPECT_NEAR(narrow.x() + narrow.width() / 2, 245, 0.5);
        player.answer(wide);
        advance(0.1s);
        EXPECT_TRUE(shows("member"));
    }
}

TEST_F(BossQuiz, StampsTheGradeAfterTheCountsAndCountsFromZeroOnARetry)
{
    begin();
    data().pExp = 430;
    answerAll();
    EXPECT_EQ(text("expTxt"), "430 / 1000");
    advance(4.79s); // The last count ends at 4.8 s.
    EXPECT_FALSE(sounds.contains(SoundComponent::EFFECT_CLEAR_BOSS));
    advance(0.01s);
    EXPECT_TRUE(sounds.contains(SoundComponent::EFFECT_CLEAR_BOSS));
    EXPECT_FALSE(shows("stampMc"));
    advance(1.2s);
    EXPECT_EQ(rectOf("stampMc/picture"), QRectF(757, 175, 250, 250));
    // The 430 points held before and the 430 scored make 860.
    EXPECT_EQ(text("expTxt"), "860 / 1000");

    tap("btn0");
    EXPECT_FALSE(sounding().contains(SoundComponent::EFFECT_CLEAR_BOSS));
    // Long enough for the four questions to run out untouched, hence an rW of 4 and nothing left
    // of the first run's combo.
    advance(50s);
    EXPECT_EQ(service.queries("url_gameBossClearAct"),
              QStringList({"logCellSubIdx=777&rW=0&sCB=6&rCB=4&deviceType=AD",
                           "logCellSubIdx=777&rW=4&sCB=0&rCB=0&deviceType=AD"}));
}

TEST_F(BossQuiz, CelebratesAPromotionEvenWithoutAStamp)
{
    // Without a grade image there is no stamp, glow or clear sound, and the promotion must not
    // depend on them.
    service.on("url_gameBossClearAct", "<r><gradeImage>missing</gradeImage><studyInfo><isPromoted>Y"
                                       "</isPromoted><pLevel>8</pLevel></studyInfo></r>");
    begin();
    answerAll();
    advance(2.9s); // The counts end at 2.6 s.
    EXPECT_EQ(text("levelTxt"), "Lv. 7");
    advance(0.5s);
    EXPECT_EQ(text("levelTxt"), "Lv. 8");
    EXPECT_FALSE(shows("LevelUpPopup"));
    advance(0.1s);
    EXPECT_TRUE(showsText("Level. 8"));
    EXPECT_FALSE(shows("stampGlow"));
    EXPECT_FALSE(sounds.contains(SoundComponent::EFFECT_CLEAR_BOSS));
}

} // namespace
} // namespace pelinor
