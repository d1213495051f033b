/*
 * Changes a learner's word lists and study history through the service's own calls, then checks
 * what the list and history replies say. Calls go through the fixture's client, and the expected
 * texts come from paths into the replies. The learner is either the fixture's new one, whose lists
 * hold just what the test did, or the seeded demo learner, who has enough words and dates to fill
 * a page. Order matters throughout, as lists can be sorted by when a word joined them.
 */
#include "ServiceFixture.h"

#include <set>

namespace pelinor::service {
namespace {

using MyWords = ServiceFixture;

TEST_F(MyWords, ListsAreOrderedAndFiltered)
{
    // The four ones stand for cells 1 to 4, words 101 to 104, and put them on list 2.
    app.call("knowWordAct", kAnimals + "&kwStr=1111000000");
    app.call("scrapAct", "vocaIdx=102&isScraped=Y");
    app.call("scrapAct", "vocaIdx=101&isScraped=Y");
    app.call("scrapAct", "vocaIdx=102&isScraped=N"); // Back again, now as the newest.
    app.call("scrapAct", "vocaIdx=103&isScraped=N"); // No move at all.

    // sOpt 1 puts the newest first, 2 the oldest; 3 and 4 go up and down the alphabet. Word 102,
    // rabbit, left list 2 and came back, so it leads under 1 and ends under 2.
    const std::pair<std::string, Texts> cases[] = {
        {"sType=1&sOpt=1&sOpt2=A", {"cat"}},
        {"sType=2&sOpt=1&sOpt2=A", {"rabbit", "walk the dog", "owl"}},
        {"sType=2&sOpt=2&sOpt2=A", {"owl", "walk the dog", "rabbit"}},
        {"sType=2&sOpt=3&sOpt2=A", {"owl", "rabbit", "walk the dog"}},
        {"sType=2&sOpt=4&sOpt2=A", {"walk the dog", "rabbit", "owl"}},
        {"sType=2&sOpt=3&sOpt2=1", {"owl", "rabbit"}},
        {"sType=2&sOpt=3&sOpt2=7", {}},
    };
    for (const auto& [query, words] : cases) {
        const Response page = app.call("myWordList", query + "&sStart=1");
        EXPECT_EQ(page.all("word/expression"), words) << query;
        EXPECT_EQ(page.text("wordCnt"), std::to_string(words.size())) << query;
    }
}

TEST_F(MyWords, DemoLearnersListsRunToASecondPage)
{
    logInAsDemoLearner();
    for (const std::string list : {"1", "2"}) {
        const std::string query = "sType=" + list + "&sOpt=3&sOpt2=A&sStart=";
        const Response first = app.call("myWordList", query + "1");
        const Texts second = app.call("myWordList", query + "21").all("word/vocaIdx");
        Texts all = first.all("word/vocaIdx");
        EXPECT_EQ(all.size(), 20u);
        EXPECT_FALSE(second.empty());
        all.insert(all.end(), second.begin(), second.end());
        // The set counts a word on both pages once, so an overlap or a gap between the pages would
        // make its size differ from wordCnt.
        EXPECT_EQ(first.text("listType", "wordCnt"),
                  list + " " + std::to_string(std::set(all.begin(), all.end()).size()));
        // The largest 32-bit start lies far past the end: the call still passes, and the blank
        // after PASS is followed by no word.
        EXPECT_EQ(app.call("myWordList", query + "2147483647").text("returnStatus", "word"),
                  "PASS ");
    }
}

TEST_F(MyWords, HistoryShowsTheLatestSevenDatesOfStudy)
{
    EXPECT_EQ(app.call("myStudyHistory").all("dailyHistory"), Texts{});
    logInAsDemoLearner();
    EXPECT_EQ(app.call("myStudyHistory").text("*/cntStudy"), "6 9 5 8 10 12 6");

    app.playEpisode(kAnimals, 1, 3);
    app.playEpisode(kAnimals, 1, 3); // The same word is counted once a date.
    app.playEpisode(kAnimals, 2, 3);
    app.playEpisode(kAnimals, 3, 3);
    app.call("scrapAct", "vocaIdx=102&isScraped=Y");
    today = today.addDays(1);
    app.call("scrapAct", "vocaIdx=101&isScraped=Y"); // Yesterday's bar stays as it was.

    const Response history = app.call("myStudyHistory");
    // A scrap alone is no study, so 15 March gets no bar and the 14th stays the last of the seven.
    EXPECT_EQ(history.text("*/dispDate"), "03.08 03.09 03.10 03.11 03.12 03.13 03.14");
    // Three different words were won on the 14th, and one of them was then scrapped: 3 studied, 2
    // complete, 1 scrap.
    EXPECT_EQ(history.text("dailyHistory[7]/cntStudy", "dailyHistory[7]/cntComplete",
                           "dailyHistory[7]/cntScrap"),
              "3 2 1");
}

} // namespace
} // namespace pelinor::service
