/*
 * Follows a mentor choice from its confirming popup to the report and the return, and a mentor
 * movie from its start to each way it can end. A choice is sent as url_setUpAct, and the screen
 * closes when that report is accepted. Movies are opened over the course screen, which must be
 * showing again afterwards with both video singletons gone.
 */
#include "Test.h"

#include "common/components/VideoComponent.h"
#include "myWord/components/MentorVideo.h"

namespace pelinor {
namespace {

using Mentor = AppTest;

TEST_F(Mentor, AConfirmedChoiceIsReportedAndReturnsToTheOpener)
{
    // Two openers show that the return goes to whichever screen came before, not to a fixed one.
    for (const Id opener : {Data::CONTENT_MANAGEMENT, Data::CONTENT_SELECT_COURSE}) {
        open(opener);
        open(Data::CONTENT_SELECT_MENTOR);
        service.requests.clear();
        EXPECT_EQ(rectOf("portrait[1]"), QRectF(590, 120, 530, 400));
        tap("selectBtn0");
        // The first choice is dismissed with btn2 and the second confirmed. The single query with
        // vmIdx=9 shows that the dismissed one sent nothing.
        tap("PopupContainer/btn2");
        tap("selectBtn1");
        EXPECT_TRUE(showsText("radi : 여우 선생님"));
        tap("PopupContainer/btn");
        EXPECT_EQ(service.queries("url_setUpAct"), QStringList{"pIdx=123&vmIdx=9&deviceType=AD"});
        EXPECT_EQ(screen(), opener);
    }
}

TEST_F(Mentor, AFailedOrRefusedReportLeavesTheChoiceOpen)
{
    open(Data::CONTENT_SELECT_MENTOR);
    const auto choose = [this] {
        tap("selectBtn0");
        tap("PopupContainer/btn");
    };
    // The report first fails outright and then is answered with returnStatus FAIL. Both must leave
    // the screen and its two portraits in place.
    service.fail("url_setUpAct");
    choose();
    tap("PopupContainer/btn");
    service.on("url_setUpAct", "<r><returnStatus>FAIL</returnStatus></r>");
    choose();
    EXPECT_EQ(screen(), Data::CONTENT_SELECT_MENTOR);
    EXPECT_EQ(count("portrait"), 2);

    service.restore("url_setUpAct");
    choose();
    EXPECT_EQ(screen(), Data::CONTENT_SELECT_COURSE);
}

TEST_F(Mentor, ALoneMentorWithoutAPictureGetsABoxAndTheOnlyButton)
{
    // The reply names no picture, so the screen must not stay busy waiting for one.
    service.on("url_mentorSelect", "<r><mentor><vmIdx>1</vmIdx></mentor></r>");
    open(Data::CONTENT_SELECT_MENTOR);
    EXPECT_FALSE(isBusy());
    EXPECT_EQ(screenshot().pixelColor(300, 300), QColor(0xDDDD00));
    EXPECT_TRUE(shows("selectBtn0"));
    EXPECT_FALSE(shows("selectBtn1"));
}

TEST_F(Mentor, TheMoviePausesAndReturnsToItsHostHoweverItEnds)
{
    const auto play = [this](const QString& path) {
        MentorVideo::getInstance().open(path);
        advance(1s);
    };
    const auto isBack = [this] {
        return screen() == Data::CONTENT_BIZ_COURSE && !MentorVideo::existing() &&
               !VideoComponent::existing();
    };
    open(Data::CONTENT_BIZ_COURSE);
    play("/movie/owl.mp4");
    EXPECT_TRUE(movies.requested().last().endsWith("mp4:movie/owl.mp4"));
    tap("playButton");
    // At most 3.5 seconds of play, 1 before the pause and 2.5 after it, end the movie. Without the
    // pause these four seconds would have carried it past its end.
    advance(4s);
    EXPECT_EQ(screen(), Data::CONTENT_MENTOR_MOV);
    tap("playButton");
    advance(2.5s);
    EXPECT_TRUE(isBack());

    play("/movie/owl.mp4");
    tap("MentorVideo/backBtn");
    EXPECT_TRUE(isBack());

    play("/movie/missing.mp4");
    tap("PopupContainer/btn");
    EXPECT_TRUE(isBack());
}

} // namespace
} // namespace pelinor
