/*
 * Checks the management screen's summary and report tabs, and the scale that the report's chart is
 * drawn to. The tests open the summary and switch with btn0 and btn1; a switch to the other tab
 * asks the service afresh, so replies are set, held or failed before the tap that needs them.
 */
#include "Test.h"

#include "management/ChartScale.h"

namespace pelinor {
namespace {

class ManagementScreen : public AppTest {
protected:
    void openSummary()
    {
        enter();
        // Has to be set before the screen opens, which shows the tab named here.
        data().managementPage = Data::CONTENT_MANAGEMENT_SUMMARY;
        open(Data::CONTENT_MANAGEMENT);
    }
};

TEST(ChartScale, IsTheSmallestThatHoldsTheCount)
{
    // Each row is count, maximum, step. A count that fits exactly keeps its scale, as 10 does,
    // while 11 moves up to 20. Negative counts take the smallest scale, and counts beyond 2000
    // stay on the largest.
    const int cases[][3]{{-5, 10, 1},    {10, 10, 1},       {11, 20, 5},
                         {35, 50, 5},    {61, 80, 10},      {101, 150, 15},
                         {200, 200, 25}, {1001, 2000, 200}, {9999, 2000, 200}};
    for (const auto& [count, maximum, step] : cases) {
        EXPECT_EQ(chartScaleFor(count).maximum, maximum) << count;
        EXPECT_EQ(chartScaleFor(count).step, step) << count;
    }
}

TEST_F(ManagementScreen, SummarisesTheLearner)
{
    openSummary();
    EXPECT_EQ(service.queries("url_myInformation"), QStringList{"pIdx=123"});
    EXPECT_EQ(text("idTxt"), "하늘");
    EXPECT_EQ(text("levelTxt"), "Lv. 7");
    EXPECT_EQ(text("completeTxt"), "128");
    EXPECT_EQ(text("memoryTxt"), "96");
    EXPECT_EQ(text("scrapTxt"), "32");
    EXPECT_EQ(text("rankTxt"), "전체랭킹 12 위");
    EXPECT_EQ(rectOf("picture"), rectOf("imgBox").adjusted(3, 3, -3, -3));
    EXPECT_NEAR(item("barSp").width() / item("levelBar").width(), 0.64, 0.01);
    EXPECT_EQ(data().levelPercent, 64);
    EXPECT_FALSE(isBusy());
}

TEST_F(ManagementScreen, CopesWithAnUnrankedLearnerWithoutAPicture)
{
    // The reply also leaves out the word counts, which must then read as 0.
    service.on("url_myInformation", "<r><mRank>999</mRank><userImage>missing</userImage></r>");
    openSummary();
    EXPECT_EQ(text("rankTxt"), "전체랭킹 200 위 이하");
    EXPECT_EQ(text("completeTxt"), "0");
    EXPECT_TRUE(shows("fallbackBox"));
}

TEST_F(ManagementScreen, AsksAgainAtEachSwitchAndIgnoresTheReplyOfAClosedTab)
{
    service.hold("url_myInformation");
    openSummary();
    EXPECT_TRUE(isBusy());
    tap("btn0");
    tap("btn1");
    service.release("url_myInformation");
    settle();
    // The reply came after its tab had closed, so it must not have written the 64 that it carries.
    EXPECT_EQ(data().levelPercent, 0);
    EXPECT_FALSE(shows("SummaryContainer"));
    EXPECT_EQ(label("Management"), Data::CONTENT_MANAGEMENT_REPORT);

    tap("btn0");
    EXPECT_FALSE(shows("ReportContainer"));
    // One request from the opening and one from the return; the tap on btn0 while its tab was
    // already open sent none.
    EXPECT_EQ(service.queries("url_myInformation").size(), 2);
    EXPECT_EQ(service.queries("url_myStudyHistory").size(), 1);
    tap("backBtn");
    EXPECT_EQ(screen(), Data::CONTENT_SELECT_COURSE);
}

TEST_F(ManagementScreen, FillsEitherTabAfterTheNetworkDialogsRetry)
{
    service.fail("url_myInformation");
    service.fail("url_myStudyHistory");
    openSummary();
    tap("closeBtn"); // Fails once more.
    service.restore("url_myInformation");
    tap("closeBtn");
    EXPECT_EQ(text("idTxt"), "하늘");

    tap("btn1");
    EXPECT_EQ(count("WrodNumLine"), 0);
    service.restore("url_myStudyHistory");
    tap("closeBtn");
    EXPECT_EQ(count("ReportGraphClip"), 7);
}

TEST_F(ManagementScreen, StacksMemorisedWordsOnScrappedOnes)
{
    openSummary();
    tap("btn1");
    EXPECT_EQ(count("WrodNumLine"), 4);
    EXPECT_EQ(text("WrodNumLine[3]/wordNumTxt"), "20");
    EXPECT_EQ(item("WrodNumLine[3]").position(), QPointF(270, 235));
    // The green part ends at 310 + 150 = 460, where the yellow one starts, and the yellow one
    // stands on the base at 535.
    EXPECT_EQ(rectOf("ReportGraphClip[0]/YellowGraph"), QRectF(390, 460, 55, 75));
    EXPECT_EQ(rectOf("ReportGraphClip[0]/GreenGraph"), QRectF(390, 310, 55, 150));
    // The tag sits 50 above the bar: 75 + 150 + 50 = 275. The empty bar below has its tag at -50.
    EXPECT_EQ(item("ReportGraphClip[0]/tagSp").y(), -275);
    // With no yellow part beneath it, the green one reaches down to the base itself: 385 + 150 =
    // 535.
    EXPECT_EQ(rectOf("ReportGraphClip[1]/GreenGraph"), QRectF(485, 385, 55, 150));
    EXPECT_FALSE(shows("ReportGraphClip[2]/ShadowGraph"));
    EXPECT_EQ(item("ReportGraphClip[2]/tagSp").y(), -50);
    EXPECT_EQ(text("ReportGraphClip[2]/txt"), "4");
}

TEST_F(ManagementScreen, SaysThatThereIsNoHistoryForAsLongAsTheReportShows)
{
    service.on("url_myStudyHistory", "<r/>");
    openSummary();
    tap("btn1");
    advance(5s);
    EXPECT_TRUE(showsText("학습 현황이 없습니다."));
    EXPECT_EQ(rectOf("MessagePopup/paper").center(), QPointF(200 + 885 / 2., 50 + 510 / 2.));
    // With nothing to count, the chart takes the smallest scale, 10 in steps of 1, which makes ten
    // lines.
    EXPECT_EQ(count("WrodNumLine"), 10);
    tap("btn0");
    // The message goes with the report tab and must not stay over the summary.
    EXPECT_FALSE(shows("MessagePopup"));
}

} // namespace
} // namespace pelinor
