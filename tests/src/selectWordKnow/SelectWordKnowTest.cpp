/*
 * Marks words as known and checks the string in which the marks are reported, while word videos,
 * refused reports and slow pictures get in the way. Each word has one digit in kwStr, 1 for known,
 * and the length of the string follows the number of words. The marks live on the screen while a
 * video overlay opens and closes above it, and they leave it when startBtn sends url_knowWordAct.
 * The reply to that report decides whether the screen moves on.
 */
#include "Test.h"

#include "common/components/SoundComponent.h"
#include "popup/PopupContainer.h"

namespace pelinor {
namespace {

class KnownWords : public AppTest {
protected:
    // kwStr is the last field, so all that follows its name is the marks. A report must have been
    // sent already, since last() needs a list that is not empty.
    QString reported() { return service.queries("url_knowWordAct").last().section("kwStr=", 1); }
};

TEST_F(KnownWords, MarksSurviveAWordVideoAndAreReportedInOrder)
{
    open(Data::CONTENT_SELECT_WORD_KNOW);
    tap("knowBtn[1]");
    tap("knowBtn[6]");
    tap("movBtn[3]");
    advance(1s);
    EXPECT_EQ(service.queries("url_myWordInfo"),
              QStringList{"pIdx=123&courseIdx=1&vocaIdx=104&deviceType=AD"});
    EXPECT_EQ(sounding(), QStringList{"/mp4:/movie/elephant.mp4"});
    advance(2.5s);
    EXPECT_EQ(sounding(), QStringList{SoundComponent::BGM_BASIC});
    tap("startBtn");
    // Rows count from 0, so the taps on 1 and 6 set the second and seventh of ten digits.
    EXPECT_EQ(reported(), "0100001000");
    EXPECT_EQ(screen(), Data::CONTENT_SELECT_WORD);
}

// Before the overlay's movie is ready, and after some of it has played, a server that is away is
// only waited for, however long; the overlay's back button leaves at any moment.
TEST_F(KnownWords, AWordVideoWaitsForItsServerAndItsBackButtonLeavesAtAnyMoment)
{
    open(Data::CONTENT_SELECT_WORD_KNOW);
    // Marked once before the loop, so the report at the end shows that the mark outlived all three
    // overlays.
    tap("knowBtn[1]");
    for (const auto failure :
         {harness::FakeMovieServer::Unreachable, harness::FakeMovieServer::Silent,
          harness::FakeMovieServer::CutShort}) {
        movies.behaviour = failure;
        tap("movBtn[3]");
        advance(40s);
        // An empty Id stands for no open dialog.
        EXPECT_EQ(dialog(), Id()) << failure;
        EXPECT_TRUE(shows("MyWordVideo")) << failure;
        tap("MyWordVideo/backBtn");
        EXPECT_FALSE(shows("MyWordVideo")) << failure;
        EXPECT_FALSE(isBusy()) << failure;
        EXPECT_EQ(screen(), Data::CONTENT_SELECT_WORD_KNOW) << failure;
        EXPECT_TRUE(sounding().contains(SoundComponent::BGM_BASIC)) << failure;
    }
    tap("startBtn");
    EXPECT_EQ(reported(), "0100000000");
}

TEST_F(KnownWords, KnowingAllTenStepsToTheNextDayUnlessTheReportIsRefused)
{
    open(Data::CONTENT_SELECT_WORD_KNOW);
    data().dayGroupNum = 1;
    data().dayNum = 2;
    for (int row = 0; row < 10; ++row)
        tap(QString("knowBtn[%1]").arg(row));
    service.on("url_knowWordAct",
               "<r><returnStatus>FAIL</returnStatus><errorMsg>안 돼요</errorMsg></r>");
    tap("startBtn");
    EXPECT_TRUE(showsText("안 돼요"));
    // An accepted report moves on within the two seconds given further down, so three are enough
    // to notice a move that was merely delayed.
    advance(3s);
    EXPECT_EQ(screen(), Data::CONTENT_SELECT_WORD_KNOW);

    // A reply without any returnStatus counts as accepted.
    service.on("url_knowWordAct", "<r/>");
    tap("startBtn");
    advance(2s);
    // With all ten known the boss screen follows, where two marks led to the word list.
    EXPECT_EQ(screen(), Data::CONTENT_BOSS_COURSE);
    EXPECT_EQ(data().dayOrder, "14");
}

TEST_F(KnownWords, AWordWithoutAPartnerStandsAloneAndALongMeaningScrolls)
{
    service.on("url_selectWordKnown", harness::fixture("replies/pairs.xml"));
    open(Data::CONTENT_SELECT_WORD_KNOW);
    EXPECT_EQ(count("MultiWordKnowListClip"), 3);
    // The extra millisecond puts the clock just past the fiftieth frame and not on its edge.
    advance(50 * kFrame + 1ms);
    EXPECT_EQ(item("meanTxt[0]").x(), 80);
    EXPECT_EQ(item("meanTxt[1]").x(), 70);
    tap("MultiWordKnowListClip[0]/knowBtn[1]");
    tap("MultiWordKnowListClip[2]/knowBtn[1]");
    tap("startBtn");
    // Five digits for three rows: two pairs and one word on its own.
    EXPECT_EQ(reported(), "00101");
}

TEST_F(KnownWords, APairRowLoadsItsPicturesOneAfterTheOther)
{
    const auto isAsked = [this](const QString& name) { return !service.queries(name).isEmpty(); };
    service.on("url_selectWordKnown", harness::fixture("replies/pairs.xml"));
    // In one pair the first picture is held, so its partner 1F3CF must wait. In another the first
    // fails, and 1F440 must still be asked for: a failure has to count as finished, or the second
    // picture would never load.
    service.hold("pic/110x110/none/1F987.png");
    service.fail("pic/110x110/none/231A.png");
    open(Data::CONTENT_SELECT_WORD_KNOW);
    EXPECT_FALSE(isAsked("pic/110x110/none/1F3CF.png"));
    EXPECT_TRUE(isAsked("pic/110x110/none/1F440.png")) << "After a picture that failed";
    service.release("pic/110x110/none/1F987.png");
    settle();
    EXPECT_TRUE(isAsked("pic/110x110/none/1F3CF.png"));
    EXPECT_TRUE(shows("MultiWordKnowListClip[0]/wordClip1/imageSp/picture"));
}

} // namespace
} // namespace pelinor
