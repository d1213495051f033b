/*
 * Walks through the two screens that close a day and a course: the list of words with its sliding
 * tag, scraps and movie, and the totals that count up. Time is advanced by hand, so what shows
 * depends on how far the animations have come.
 */
#include "Test.h"

#include "common/components/SoundComponent.h"
#include "popup/PopupContainer.h"

namespace pelinor {
namespace {

using Clear = AppTest;

TEST_F(Clear, TheDayShowsMeaningsScrapsAndLeavesPastTheGroupsEnd)
{
    open(Data::CONTENT_DAY_CLEAR);
    advance(1.3s);
    tap("DayClearListClip[2]");
    EXPECT_EQ(label("DayClearTag"), "R2");
    // With the tag already out, another row moves it and shows that row's meaning; the same row
    // again puts it away.
    tap("DayClearListClip[9]");
    advance(0.3s);
    EXPECT_TRUE(showsText("사진을 찍다"));
    tap("DayClearListClip[9]");
    advance(0.3s);
    EXPECT_FALSE(shows("DayClearTag"));
    tap("scrapBtn[1]");
    // This word starts out scraped, so the tap sends N.
    EXPECT_EQ(service.queries("url_scrapAct"),
              QStringList{"pIdx=123&vocaIdx=102&isScraped=N&deviceType=AD"});

    movies.behaviour = harness::FakeMovieServer::Missing;
    tap("movBtn");
    advance(1s);
    EXPECT_EQ(dialog(), PopupContainer::POPUP_STREAM_NOT_FOUND);
    tap("AlertPopup/btn");
    EXPECT_FALSE(shows("MyWordVideo"));
    EXPECT_FALSE(isBusy());
    EXPECT_EQ(screen(), Data::CONTENT_DAY_CLEAR);

    // Day 9 is the last of its group, so there is no next day to open: the map comes back and the
    // running number is emptied.
    data().dayNum = 9;
    tap("nextBtn");
    EXPECT_EQ(screen(), Data::CONTENT_BIZ_COURSE);
    EXPECT_EQ(data().dayOrder, "");
}

TEST_F(Clear, ARowAndTheTagTakeATapBeforeTheyHaveFadedIn)
{
    open(Data::CONTENT_DAY_CLEAR);
    // No time has passed since the screen opened, so the row is still fading in.
    tapAt(rectOf("DayClearListClip[9]").center());
    advance(0.3s);
    EXPECT_TRUE(showsText("사진을 찍다"));

    // The tag that has just come over the other column takes the tap, not the row beneath it.
    advance(1s);
    tap("DayClearListClip[2]");
    tapAt(rectOf("DayClearTag/hit").center());
    EXPECT_EQ(text("DayClearTag/meanTxt"), "");
    advance(0.3s);
    EXPECT_FALSE(shows("DayClearTag"));
}

TEST_F(Clear, TheCoursesTotalsCountUpInTurnAndFallSilentOnLeaving)
{
    open(Data::CONTENT_COURSE_CLEAR);
    advance(1.5s);
    // The second total waits for the first: at 1.5s one is at 60 of 120 and the other still at 0.
    EXPECT_EQ(text("studyTxt"), "60");
    EXPECT_EQ(text("completeTxt"), "0");
    advance(2s);
    EXPECT_EQ(text("studyTxt"), "120");
    tap("backBtn");
    EXPECT_EQ(sounding(), QStringList{SoundComponent::BGM_BASIC});
}

} // namespace
} // namespace pelinor
