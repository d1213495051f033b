/*
 * Opens two dialogs that show lists, the notice board and the data manager, and checks their rows
 * as well as what they say when there is nothing to show.
 */
#include "Test.h"

#include "popup/PopupContainer.h"
#include "support/OtherEditions.h"

namespace pelinor {
namespace {

using ListDialogs = AppTest;

TEST_F(ListDialogs, TheNoticeBoardScrollsToItsLastNoticeAndOwnsUpToAFailure)
{
    enter();
    openNoticeBoard(*this);
    EXPECT_EQ(count("NoticeRow"), 4);
    drag({500, 500}, {500, 200});
    advance(2s);
    EXPECT_NEAR(rectOf("NoticeRow[3]").bottom(), 572, 1);
    tap("closeBtn");
    EXPECT_FALSE(data().isPopup);

    // The board has loaded once already, so this failure must show even on a second opening.
    service.fail("url_noticeList");
    openNoticeBoard(*this);
    EXPECT_TRUE(showsText("공지사항을 불러오지 못했습니다."));
}

TEST_F(ListDialogs, TheDataManagerListsTheCoursesOfTheFileOnTheDevice)
{
    const auto raise = [this] {
        popups().addPopup(PopupContainer::POPUP_FILEMANAGER);
        settle();
    };
    enter();
    raise();
    EXPECT_TRUE(showsText("다운받은 데이터가 없습니다."));

    writeFile("xml/logInfo.xml", R"(<log><courseGroup>
        <courseGroup3><course12/><course13/></courseGroup3>
        <courseGroup4><course20><courseTitle>동물 &gt; Course1</courseTitle></course20></courseGroup4>
        </courseGroup></log>)");
    // The file was written after the first opening, so the dialog has to read it anew. Row 2 is
    // the first course of the second group: rows count on across groups.
    raise();
    EXPECT_EQ(count("StoredCourseRow"), 3);
    EXPECT_EQ(text("StoredCourseRow[2]/titleTxt"), "동물 > Course1");
}

} // namespace
} // namespace pelinor
