/*
 * Slides the row of word cards by tab and by arrow, and checks which card answers a tap, how large
 * the cards end and how a scrap stamp toggles. Timing carries most of the checks: taps are placed
 * before, during and after a slide by advancing the clock in small steps.
 */
#include "Test.h"

namespace pelinor {
namespace {

using Carousel = AppTest;

TEST_F(Carousel, SlidesToATabAndStartsOnlyTheCardAtRest)
{
    open(Data::CONTENT_SELECT_WORD);
    EXPECT_EQ(item("cardContainer").x(), -1980);
    // Tabs stand 110 apart from x 73, so index 9 is the tenth, at 1063.
    tapAt({73 + 110 * 9, 590});
    advance(0.79s);
    // The slide is still running, so a tap on the card must start nothing.
    tapAt({570, 405});
    EXPECT_EQ(screen(), Data::CONTENT_SELECT_WORD);
    advance(0.4s);
    // The tenth card is the last. One step left then rests on the ninth, hence cellOrder "9"
    // below.
    EXPECT_FALSE(shows("_btnR"));
    tap("_btnL");
    advance(0.7s);
    tapAt({570, 405});
    EXPECT_EQ(screen(), Data::CONTENT_EPISODE_WORD);
    EXPECT_EQ(data().cellOrder, "9");
}

TEST_F(Carousel, TheCentredCardEndsLargeAfterAStalledSlide)
{
    open(Data::CONTENT_SELECT_WORD);
    const double centredWidth = rectOf("CardClip[3]/groupSp/picture").width();
    tap("_btnR");
    // Time jumps without the frames in between, so sizes must come from the end of the slide and
    // not from the last frame drawn.
    clock.moment += 1s;
    advance(1s);
    EXPECT_NEAR(rectOf("CardClip[4]/groupSp/picture").width(), centredWidth, 1);
    EXPECT_NEAR(rectOf("CardClip[3]/groupSp/picture").width(), 0.7 * centredWidth, 1);
}

TEST_F(Carousel, TheStampOfAStudiedWordTogglesItsScrap)
{
    service.on("url_selectWord", harness::fixture("replies/url_selectWord.xml")
                                     .replace("<currentWord>4", "<currentWord>-7"));
    open(Data::CONTENT_SELECT_WORD);
    advance(1s);
    // Not scrapped, but no list is named: a lost game leaves the word in neither.
    EXPECT_TRUE(showsText("학습완료"));
    EXPECT_FALSE(showsText("암기완료"));
    tap("scrapSp");
    EXPECT_EQ(label("scrapSp"), "scrap");
    EXPECT_EQ(service.queries("url_scrapAct"),
              QStringList{"pIdx=123&vocaIdx=101&isScraped=Y&deviceType=AD"});

    // Back on the card, its stamp takes a tap before it has begun to fade in again.
    tap("_btnR");
    advance(1s);
    tap("_btnL");
    advance(0.35s);
    EXPECT_EQ(item("CardClip[0]/scrapSp").opacity(), 0);
    tapAt(rectOf("CardClip[0]/scrapSp").center());
    EXPECT_EQ(label("CardClip[0]/scrapSp"), "complete");
    EXPECT_EQ(service.queries("url_scrapAct").size(), 2);
}

TEST_F(Carousel, AnEmptyDayShowsOnlyTheTopBar)
{
    // No cards are built from this reply, so nothing may be waited for and the way back must work.
    service.on("url_selectWord", "<r/>");
    open(Data::CONTENT_SELECT_WORD);
    EXPECT_FALSE(isBusy());
    tap("backBtn");
    EXPECT_EQ(screen(), Data::CONTENT_BIZ_COURSE);
}

} // namespace
} // namespace pelinor
