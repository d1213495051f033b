/*
 * Studies the demo course the way the app does and checks the words' status, the lists, scores,
 * levels and what opens next. An episode or boss is opened first, which gives the record that the
 * later report or skip has to name. Points and status build up within a test, so each expected
 * text depends on the calls before it. The last test needs no server: it builds an older state by
 * hand and opens it again.
 */
#include "ServiceFixture.h"

#include <set>

namespace pelinor::service {
namespace {

using Studying = ServiceFixture;

// Puts the outcome of a game on one line: "50 0 2 40 300 13 Y" is a score of 50, no bonus, level 2
// with 40 of 300 points, 13 percent, just promoted.
std::string result(const Response& summary)
{
    return summary.text("getScore", "bonusScore", "studyInfo/pLevel", "studyInfo/pExp",
                        "studyInfo/maxExp", "studyInfo/levelPercent", "studyInfo/isPromoted");
}

TEST_F(Studying, EpisodeCarriesTheWholeWord)
{
    const Response word = app.call("wordInfo", kAnimals + "&cellOrder=7");
    EXPECT_EQ(word.text("vocaIdx", "expression", "meaning", "vocaClass", "meaning2", "vocaClass2",
                        "miniGame", "miniGameTime", "isScraped"),
              "107 fish 물고기 1 낚시하다 2 spinner 0 N");
    EXPECT_EQ(word.text("scriptEng"),
              R"(Look at that colorful <font color="#FFC83D">fish</font>!)");

    // A second server on the same database and catalog, in authoring mode. What is saved through
    // it must show in the replies of the first.
    WebServer authoring(database, catalog,
                        {.mediaFolder = folder.filePath("media"), .isAuthoring = true});
    Client(authoring.url().toStdString())
        .call("vocaBoxAct",
              "vocaIdx=107&dispTime=1.25&startX=1&startY=2&endX=3&endY=4&dispTime2=0");
    EXPECT_EQ(app.call("myWordInfo", "vocaIdx=107")
                  .text("vocaBox/dispTime", "vocaBox/dispTime2", "vocaBox/startX", "vocaBox/startY",
                        "vocaBox/endX", "vocaBox/endY", "vocaMovies/vocaMovie"),
              "1.25 0 1 2 3 4 " + word.text("vocaMovie"));
}

TEST_F(Studying, WordsGoFromYetThroughSkippedToClear)
{
    // The first and last digit mark cells 1 and 10 as known, which makes them clear without a
    // game.
    app.call("knowWordAct", kAnimals + "&kwStr=1000000001");
    app.call("skipAct", app.openEpisode(kAnimals, 2));
    // Lost with no lives left, yet the cell becomes clear: playing to the end is enough.
    app.playEpisode(kAnimals, 3, 0);
    app.call("skipAct", app.openEpisode(kAnimals, 1)); // Opening it again takes nothing away.

    const Response list = app.call("selectWord", kAnimals);
    EXPECT_EQ(list.text("word/status"), "clear skipped clear yet yet yet yet yet yet clear");
    // The first cell that is still yet, unless the request names one itself, as the next line
    // does.
    EXPECT_EQ(list.text("currentWord"), "4");
    EXPECT_EQ(app.call("selectWord", kAnimals + "&currentCellOrder=9").text("currentWord"), "9");
    // Four of ten cells have been opened or known, which makes 40 percent, the skipped one
    // included. Two words are complete, 1 and 10, as the lost game adds none.
    EXPECT_EQ(app.call("selectDay", "courseIdx=11")
                  .text("*/day[1]/dayProgress", "*/day[1]/cntComplete", "*/day[1]/cntScrap"),
              "40 2 0");
}

TEST_F(Studying, OnlyAWonGameOrTheLearnerListsAWord)
{
    // The cases in turn: a loss lists nothing, a win does not take a scrapped word off its list, a
    // later loss does not undo a win, and a win after a loss still counts.
    app.playEpisode(kAnimals, 1, 0);
    app.call("scrapAct", "vocaIdx=102&isScraped=Y");
    app.playEpisode(kAnimals, 2, 3);
    app.playEpisode(kAnimals, 3, 3);
    app.playEpisode(kAnimals, 3, 0);
    app.playEpisode(kAnimals, 4, 0);
    app.playEpisode(kAnimals, 4, 1);

    EXPECT_EQ(app.call("selectWord", kAnimals).text("word/isScraped"), "N Y N N N N N N N N");
    for (const auto& [cell, scraped] : {std::pair{1, "N"}, {2, "Y"}, {3, "N"}})
        EXPECT_EQ(
            app.call("wordInfo", kAnimals + "&cellOrder=" + std::to_string(cell)).text("isScraped"),
            scraped)
            << cell;
    EXPECT_EQ(app.call("myWordList", "sType=1&sOpt=2&sOpt2=A&sStart=1").text("word/vocaIdx"),
              "102");
    EXPECT_EQ(app.call("myWordList", "sType=2&sOpt=2&sOpt2=A&sStart=1").text("word/vocaIdx"),
              "103 104");
    // Words 101 to 104 were played, 103 and 104 are complete and 102 is scrapped.
    const std::string counts = "4 2 1"; // The lost word is studied all the same.
    EXPECT_EQ(app.call("myInformation").text("cntStudy", "cntComplete", "cntScrap"), counts);
    EXPECT_EQ(app.call("myStudyHistory").text("*/cntStudy", "*/cntComplete", "*/cntScrap"), counts);
    EXPECT_EQ(
        app.call("selectDay", "courseIdx=11").text("*/day[1]/cntComplete", "*/day[1]/cntScrap"),
        "2 1");
}

TEST_F(Studying, LivesDecideTheScoreAndScoresTheLevel)
{
    // 100 and the bonus of 10 make 110 of 200, or 55 percent. With 80 and 50 more the total is
    // 240, so level 2 starts with 40 of 300. Percentages are rounded down: 140 of 300 gives 46.
    // Playing cell 1 again brings its points but no second bonus.
    EXPECT_EQ(result(app.playEpisode(kAnimals, 1, 3)), "100 10 1 110 200 55 N");
    EXPECT_EQ(result(app.playEpisode(kAnimals, 2, 2)), "80 0 1 190 200 95 N");
    EXPECT_EQ(result(app.playEpisode(kAnimals, 3, 1)), "50 0 2 40 300 13 Y");
    EXPECT_EQ(result(app.playEpisode(kAnimals, 1, 3)), "100 0 2 140 300 46 N");
}

TEST_F(Studying, EvenTenLostGamesLevelUp)
{
    for (int cell = 1; cell < 10; ++cell)
        app.playEpisode(kAnimals, cell, 0);
    // Ten losses at 20 points make exactly 200, so reaching the limit is enough to be promoted,
    // with 0 points left over.
    EXPECT_EQ(result(app.playEpisode(kAnimals, 10, 0)), "20 0 2 0 300 0 Y");
}

TEST_F(Studying, RepeatedReportCountsOnceAndGetsTheSameReply)
{
    // Leaves cell 1 as the one word to play before the boss.
    app.call("knowWordAct", kAnimals + "&kwStr=0111111111");
    const std::string episode = app.openEpisode(kAnimals, 1);
    const Response summary = app.call("wordSummary", episode + "&rLife=3");
    const std::string boss = app.openBoss(kAnimalBoss);
    const Response results = app.call("gameBossClearAct", boss + "&rW=0&sCB=45&rCB=10");
    // Ten right answers at 10 points and a combo score of 45. With the 110 of the episode that is
    // 255, past the 200 of level 1.
    ASSERT_EQ(results.text("scoreTotal", "studyInfo/isPromoted"), "145 Y");

    const auto before = dump();
    // On another date, a repeat that was stored again would leave a different row and show in the
    // dump.
    today = today.addDays(1);
    // The figures differ from those of the first report, yet the stored reply must come back byte
    // for byte.
    EXPECT_EQ(app.call("wordSummary", episode + "&rLife=1").body, summary.body);
    EXPECT_EQ(app.call("gameBossClearAct", boss + "&rW=9&sCB=0&rCB=1").body, results.body);
    app.call("skipAct", episode);
    app.call("knowWordAct", kAnimals + "&kwStr=0111111111");
    EXPECT_EQ(dump(), before);
}

// The app goes straight on to the boss once no word is unopened, even if all were skipped.
TEST_F(Studying, DaysCoursesAndGroupsOpenInTurn)
{
    const auto days = [&] { return app.call("selectDay", "courseIdx=11").text("*/day/status"); };
    const auto groups = [&] { return app.call("selectCourse").text("*/courseGroup/groupStatus"); };
    for (int cell = 1; cell <= 10; ++cell) {
        EXPECT_EQ(days(), "studying locked");
        app.call("skipAct", app.openEpisode(kAnimals, cell));
    }
    // The tenth skip leaves no cell unopened, and that alone clears the day and opens the boss.
    EXPECT_EQ(days(), "clear studying");
    EXPECT_EQ(groups(), "studying studying studying studying locked");

    // All ten answers wrong: finishing the boss clears the day whatever the score.
    app.call("gameBossClearAct", app.openBoss(kAnimalBoss) + "&rW=10&sCB=0&rCB=0");
    EXPECT_EQ(days(), "clear clear");
    EXPECT_EQ(groups(), "clear studying studying studying studying");
    EXPECT_EQ(app.call("selectCourse").text("*/courseGroup[5]/courses/course/status"),
              "studying locked");
}

TEST_F(Studying, BossAsksTenOfItsStagesWordsAndScoresThem)
{
    app.call("knowWordAct", "courseIdx=21&dayOrder=1&kwStr=1111111111");
    today = today.addDays(2);
    app.call("knowWordAct", "courseIdx=21&dayOrder=2&kwStr=1111111111");
    const Response quiz = app.call("gameBoss", "courseIdx=21&dayOrder=3");
    const Texts answers = quiz.all("quizWord/quizWord");
    const Texts sentences = quiz.all("quizWord/quizEng");
    ASSERT_EQ(std::set(answers.begin(), answers.end()).size(), 10u);
    // The answer stands in braces within its own sentence, so both lists must be in the same
    // order.
    for (std::size_t index = 0; index < answers.size(); ++index)
        EXPECT_NE(sentences.at(index).find('{' + answers[index] + '}'), std::string::npos);

    const std::string record = "logCellSubIdx=" + quiz.text("logCellSubIdx");
    // Of ten questions 3 were wrong: 7 times 10 is 70, 3 times -2 is -6, and the combo adds 9,
    // which makes 73. The experience is 73 as well, so marking words as known earned nothing.
    EXPECT_EQ(app.call("gameBossClearAct", record + "&rW=3&sCB=9&rCB=4")
                  .text("cntCorrect", "scoreCorrect", "cntWrong", "scoreWrong", "maxCombo",
                        "scoreCombo", "scoreTotal", "studyInfo/pExp"),
              "7 70 3 -6 4 9 73 73");
    app.call("scrapAct", "vocaIdx=201&isScraped=Y");
    app.call("scrapAct", "vocaIdx=101&isScraped=Y"); // Of another course.
    // Study took place on 14 and 16 March, so studyDays is 2 although the span covers three dates.
    // Scrapping 201 moves one of the 20 words from complete to scraped; 101 is not counted.
    EXPECT_EQ(app.call("courseClear", "courseIdx=21")
                  .text("*/studySDate", "*/studyEDate", "*/studyDays", "*/cntStudy",
                        "*/cntComplete", "*/cntScraped"),
              "2026.03.14 2026.03.16 2 20 19 1");
}

TEST_F(Studying, OnlyTheDayOfPairsIsMulti)
{
    const Response pairs = app.call("selectWordKnown", "courseIdx=41&dayOrder=1");
    EXPECT_EQ(pairs.text("@viewType", "word[expression='fly']/meaning"), "MULTI 날다 파리");
    EXPECT_EQ(app.call("selectWordKnown", kAnimals).text("@viewType"), "SINGLE");
}

// A state made before the history kept its lists by name.
TEST(History, AnOlderStatesDailyWordsAreCarriedOver)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("state.sqlite");
    {
        // Opening a new file creates today's tables; swapping studied_words for daily_words then
        // gives it the older shape. The inner scope closes it before it is opened again.
        Database old(path);
        old.run("DROP TABLE studied_words");
        old.run("INSERT INTO learners (id, login, password_salt, password_hash, name, mobile, "
                "wants_sms) VALUES (7, 'minji', '', '', '민지', '01012345678', 0)");
        old.run("CREATE TABLE daily_words (learner INTEGER NOT NULL, date TEXT NOT NULL, word "
                "INTEGER NOT NULL, scrapped INTEGER NOT NULL, PRIMARY KEY (learner, date, word))");
        old.run(
            "INSERT INTO daily_words VALUES (7, '2026-03-14', 101, 1), (7, '2026-03-14', 102, 0)");
    }
    // Opening the file is all that it takes to convert it.
    Database now(path);
    // The learner's guessable id is replaced at the same start.
    const QVariant minji = now.row("SELECT id FROM learners WHERE login = 'minji'")->front();
    const auto rows = now.rows("SELECT learner, date, word, list FROM studied_words ORDER BY word");
    ASSERT_EQ(rows.size(), 2u);
    // A scrapped word, stored as 1, goes to list 1, and an unscrapped one, stored as 0, to list 2.
    EXPECT_EQ(rows[0], (Database::Row{minji, "2026-03-14", 101, 1}));
    EXPECT_EQ(rows[1], (Database::Row{minji, "2026-03-14", 102, 2}));
    EXPECT_FALSE(now.row("SELECT 1 FROM sqlite_master WHERE name = 'daily_words'"));
}

} // namespace
} // namespace pelinor::service
