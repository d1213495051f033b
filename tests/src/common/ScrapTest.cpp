/*
 * Checks that a scrap star and the service agree, both when a request fails and is retried and
 * when one word stands in a list twice. The first test runs one scenario over three screens, each
 * described by how to reach it, its star and the state the star shows after the tap.
 */
#include "Test.h"

#include "popup/PopupContainer.h"

namespace pelinor {
namespace {

using Scraps = AppTest;

// Each star shows its new state at the tap, and its screen reads nothing that the retry brings:
// a scrap lost to a failure must reach the service at the retry, or the star lies.
TEST_F(Scraps, AStarTappedWhileTheServiceFailsReachesItAtTheRetry)
{
    struct Case {
        const char* place;
        std::function<void()> open;
        QString star;
        // The value sent as isScraped, which is the state after the tap: Y for a star that was
        // off, N for one that was on.
        QString shownAsScraped;
    };
    const Case cases[]{
        {"the word card",
         [this] {
             data().cellOrder = "4";
             open(Data::CONTENT_EPISODE_WORD);
             advance(0.5s);
         },
         "EpisodeCard/scrapBtn", "Y"},
        {"the carousel",
         [this] {
             service.on("url_selectWord", harness::fixture("replies/url_selectWord.xml")
                                              .replace("<currentWord>4", "<currentWord>-7"));
             open(Data::CONTENT_SELECT_WORD);
             advance(1s);
         },
         "scrapSp", "Y"},
        {"the day clear",
         [this] {
             open(Data::CONTENT_DAY_CLEAR);
             advance(1.3s);
         },
         "scrapBtn[1]", "N"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.place);
        if (!shows("Pelinor"))
            enter();
        each.open();
        // Forgets the requests made while opening the screen and by earlier cases, so that the
        // count below covers this star alone.
        service.requests.clear();
        service.fail("url_scrapAct");
        tap(each.star);
        advanceUntil([this] { return dialog() == PopupContainer::POPUP_NETWORK; });
        // The service has to work again before the dialog's button sends the retry, or the second
        // request would fail too.
        service.restore("url_scrapAct");
        tap("AlertPopup/btn");
        advance(1s);

        const QStringList scraps = service.queries("url_scrapAct");
        // The elements are read right below, so a wrong count must stop the test here.
        ASSERT_EQ(scraps.size(), 2) << "The lost one, and once at the retry";
        EXPECT_EQ(scraps[0], scraps[1]);
        // The ampersands on both sides make this match the whole value of the parameter.
        EXPECT_TRUE(scraps[1].contains("&isScraped=" + each.shownAsScraped + "&"));
        EXPECT_NE(dialog(), PopupContainer::POPUP_NETWORK);
    }
}

TEST_F(Scraps, TheStarsOfAWordThatAListHoldsTwiceAgree)
{
    // The first word again, as the tenth.
    service.on("url_dayClear", harness::fixture("replies/url_dayClear.xml")
                                   .replace("<vocaIdx>110</vocaIdx>", "<vocaIdx>101</vocaIdx>"));
    enter();
    open(Data::CONTENT_DAY_CLEAR);
    advance(1.3s);
    tap("scrapBtn[0]");
    // Frame 2 is the scraped star and frame 1 the plain one. Tapping either copy has to change
    // both, and the second tap sends N because the first copy's tap had already scraped the word.
    EXPECT_EQ(frame("DayClearListClip[0]/scrapBtn"), 2);
    EXPECT_EQ(frame("DayClearListClip[9]/scrapBtn"), 2);
    tap("scrapBtn[9]");
    EXPECT_EQ(frame("DayClearListClip[0]/scrapBtn"), 1);
    EXPECT_EQ(service.queries("url_scrapAct").last(),
              "pIdx=123&vocaIdx=101&isScraped=N&deviceType=AD");
}

} // namespace
} // namespace pelinor
