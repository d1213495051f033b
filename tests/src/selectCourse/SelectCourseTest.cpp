/*
 * Tests the course page: how it waits for its pictures, how its list scrolls, and how a tap leads
 * through the chooser or straight to a course. Scrolling is checked to the point, since speeds are
 * damped in whole points frame by frame. The later cases set the service's answer for a course's
 * files against the log kept on the device, and hold replies back to let other actions come in
 * between.
 */
#include "Test.h"

#include "popup/PopupContainer.h"
#include "runtime/display/Items.h"
#include "runtime/net/Pictures.h"
#include "support/OtherEditions.h"

#include <QBuffer>

namespace pelinor {
namespace {

// The list starts at y 15. It is 790 points high in a window of 510, so it ends at 15 + 510 - 790
// = -265, a way of 280 points.
class Courses : public AppTest {
protected:
    double listY() { return item("courseRows").y(); }
    // The furthest that the list goes in the next second, frame by frame.
    double reach(const auto& furthest)
    {
        // Where the list comes to rest does not show that it went too far and sprang back, so its
        // place is noted in every frame. `furthest` picks the extreme, the smallest y for a list
        // thrown up and the largest for one thrown down.
        std::vector<double> ys;
        for (Duration passed = 0s; passed < 1s; passed += kFrame) {
            advance(kFrame);
            ys.push_back(listY());
        }
        return furthest(ys);
    }
};

TEST_F(Courses, ThePageWaitsForEveryIconAndALateOneDoesNoHarm)
{
    const QString icon = "pic/230x230/FFE3DD/1F34E.png";
    // A failed icon counts as settled: the page still appears once the held one arrives.
    service.fail("pic/230x230/DDEDFD/2708.png");
    service.hold(icon);
    open(Data::CONTENT_SELECT_COURSE);
    EXPECT_TRUE(isBusy() && !shows("SelectCourse"));
    service.release(icon);
    settle();
    EXPECT_EQ(count("CourseClip"), 5);
    EXPECT_EQ(text("expText"), "640 / 1000");
    EXPECT_EQ(screenshot().pixelColor(centreOf("CourseClip[1]/imageSp").toPoint()),
              QColor(0xD0C9C4));

    service.hold(icon);
    open(Data::CONTENT_SELECT_COURSE);
    // Leaves while the icon is still held. Its late arrival must not bring the course page up over
    // the main page.
    open(Data::CONTENT_MAIN);
    service.release(icon);
    settle();
    EXPECT_FALSE(shows("CourseClip"));
}

// However large the pictures that a server sends, each is decoded only as large as it is drawn.
TEST_F(Courses, HugePicturesTakeLittleMoreMemoryThanNormalOnes)
{
    open(Data::CONTENT_SELECT_COURSE);
    const qint64 normal = pictures::bytesInUse();
    open(Data::CONTENT_MAIN);

    // At four bytes a pixel one such picture takes 64 MiB when decoded whole. Five badges of 640 x
    // 640 take 8,192,000 bytes together, just within the 8 MiB allowed below.
    QImage huge(4096, 4096, QImage::Format_RGB32);
    huge.fill(Qt::red);
    QBuffer png;
    huge.save(&png, "png");
    service.tamper = [&png](const harness::HttpRequest& request, harness::HttpResponse& response) {
        if (request.name.startsWith("pic/"))
            response.body = png.data();
    };
    open(Data::CONTENT_SELECT_COURSE);
    const QQuickItem& badge = item("CourseClip[0]/badgeSp/picture");
    EXPECT_EQ(badge.size(), QSizeF(4096, 4096)) << "Drawn at its own size";
    EXPECT_EQ(static_cast<const ImageItem&>(badge).image().size(), QSize(640, 640));
    const QQuickItem& icon = *item("CourseClip[0]/imageSp").childItems().value(0);
    EXPECT_EQ(static_cast<const ImageItem&>(icon).image().size(), QSize(115, 115));
    // Five icons and five badges. The textures drawn from them are never larger, so the list
    // takes at most twice as much more memory.
    EXPECT_LE(pictures::bytesInUse() - normal, 8 << 20);
}

TEST_F(Courses, TheListFollowsCoastsAndSpringsBackAndADragIsNoTap)
{
    open(Data::CONTENT_SELECT_COURSE);
    advance(5ms);
    press({300, 380});
    moveTo({300, 360});
    advance(kFrame);
    // The list moves one and a half times as far as the pointer: 30 points for 20.
    EXPECT_EQ(listY(), 15 - 30);
    moveTo({300, 353});
    advance(kFrame);
    release();
    advance(1s);
    // The 7 points more give 10, rounded down from 10.5. After the release that speed is damped to
    // 8, 6, 4, 3, 2 and 1, which adds 24.
    EXPECT_EQ(listY(), 15 - 30 - 10 - 24);
    EXPECT_FALSE(data().isPopup);

    drag({300, 150}, {300, 600});
    EXPECT_GT(listY(), 15);
    advance(1s);
    EXPECT_EQ(listY(), 15);
    drag({300, 600}, {300, 120});
    advance(1s);
    EXPECT_EQ(listY(), 15 + 510 - 790);
    EXPECT_EQ(item("ScrollCursor").y(), 445);
}

TEST_F(Courses, AFlickThatIsOverWithinOneFrameScrollsAndIsNoTap)
{
    open(Data::CONTENT_SELECT_COURSE);
    press({300, 380});
    moveTo({300, 360});
    // No frame passes between press and release, so the movement has to be taken into account at
    // the release itself.
    release();
    advance(1s);
    EXPECT_LT(listY(), 15 - 30);
    EXPECT_FALSE(data().isPopup);
}

TEST_F(Courses, TheWheelThrowsTheListAsAFlickWouldAndTapsNothing)
{
    open(Data::CONTENT_SELECT_COURSE);
    turnWheel({300, 380}, -1);
    advance(1s);
    // 30 points a frame, damped to 24, 19, 15, 12, 9, 7, 5, 4, 3, 2 and 1.
    EXPECT_EQ(listY(), 15 - 101);
    // 101 of the 280 points are 36 %, and 36 % of the cursor's own way of 442 points, from 3 to
    // 445, is 159.
    EXPECT_EQ(item("ScrollCursor").y(), 3 + 159);
    EXPECT_FALSE(data().isPopup);

    turnWheel({300, 380}, -8);
    // The list first runs past its end, and by the end of that second it is back.
    EXPECT_LT(reach(std::ranges::min), 15 + 510 - 790);
    EXPECT_EQ(listY(), 15 + 510 - 790);
    EXPECT_EQ(item("ScrollCursor").y(), 445);
    turnWheel({300, 380}, 12);
    EXPECT_GT(reach(std::ranges::max), 15);
    EXPECT_EQ(listY(), 15);
    EXPECT_EQ(item("ScrollCursor").y(), 3);

    // Only the topmost list under the pointer scrolls, and a dialog covers the rest.
    openNoticeBoard(*this);
    // This point lies beside the board but over the course list. Neither of them may scroll, as
    // the check of listY at the end confirms for the list.
    turnWheel({50, 380}, -3);
    advance(1s);
    EXPECT_EQ(rectOf("NoticeRow[0]").top(), 140);
    turnWheel({300, 380}, -3);
    advance(1s);
    EXPECT_LT(rectOf("NoticeRow[0]").top(), 140);
    EXPECT_EQ(listY(), 15);
}

TEST_F(Courses, TheChooserOpensTheTappedCourseButNoLockedOne)
{
    open(Data::CONTENT_SELECT_COURSE);
    // A locked course does not even open the chooser, while a locked entry inside the chooser
    // leaves the page as it is.
    tap("CourseClip[2]");
    EXPECT_FALSE(data().isPopup);
    tap("CourseClip[1]");
    EXPECT_EQ(item("SubCourse[4]").position(), QPointF(105, 450));
    EXPECT_EQ(label("SubCourse[2]"), "ready");
    tap("SubCourse[3]");
    EXPECT_EQ(screen(), Data::CONTENT_SELECT_COURSE);
    tap("SubCourse[2]");
    EXPECT_EQ(std::tuple(data().courseNum, data().courseGroupIdx, data().subCourseNum),
              std::tuple(1, 8, 2));
    EXPECT_EQ(service.queries("url_selectDay"), QStringList{"pIdx=123&courseIdx=23&deviceType=AD"});
    EXPECT_FALSE(data().isPopup);
}

TEST_F(Courses, ASingleCourseSkipsTheChooserOnlyWhenItsFilesAreCurrent)
{
    service.on("files", "<l><releasedDate>9</releasedDate></l>");
    open(Data::CONTENT_SELECT_COURSE);
    tap("CourseClip[0]");
    EXPECT_EQ(item("SubCourse").position(), QPointF(330, 320));
    tap("closeBtn");
    // The log on the device now names the same release as the service, so the next tap skips the
    // chooser that the first one opened.
    data()
        .logInfoXML.ensure("courseGroup")
        .ensure("courseGroup7")
        .ensure("course1")
        .set("releasedDate", "9");
    tap("CourseClip[0]");
    EXPECT_EQ(screen(), Data::CONTENT_BIZ_COURSE);
}

// The check of a course's files may answer while the learner has opened a dialog meanwhile.
TEST_F(Courses, ADialogOpenedWhileTheFilesAreCheckedStaysAboveTheDayMap)
{
    service.on("files", "<l><releasedDate>9</releasedDate></l>");
    open(Data::CONTENT_SELECT_COURSE);
    data()
        .logInfoXML.ensure("courseGroup")
        .ensure("courseGroup7")
        .ensure("course1")
        .set("releasedDate", "9");
    // Keeps the check of the files open, so that the dialog below is raised before its answer
    // leads to the day map.
    service.hold("files");
    tap("CourseClip[0]");
    tap("logoutBtn");
    service.release("files");
    settle();
    EXPECT_EQ(screen(), Data::CONTENT_BIZ_COURSE);
    // Qt Quick draws later siblings over earlier ones of equal z, so the higher index means that
    // the dialog lies on top.
    const QList<QQuickItem*> layers = item("PopupContainer").parentItem()->childItems();
    EXPECT_GT(layers.indexOf(&item("PopupContainer")), layers.indexOf(&item("BizCourse")));
    tap("AlertPopup/btn");
    EXPECT_EQ(screen(), Data::CONTENT_LOGIN);
}

TEST_F(Courses, EveryOneOfManyCoursesIsWithinReach)
{
    enter();
    // Thirteen courses, so the last has index 12. The chooser is raised directly, without the
    // course page.
    data().courseGroupObj =
        *Xml::parse("<g><courses>" + QByteArray("<course/>").repeated(13) + "</courses></g>");
    popups().addPopup(PopupContainer::POPUP_SELECT_COURSE);
    tap("SubCourse[12]");
    EXPECT_EQ(data().subCourseNum, 12);
}

} // namespace
} // namespace pelinor
