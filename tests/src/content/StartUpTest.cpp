/*
 * Takes the app from launch() to the login page, or to what stops it on the way: a refused
 * permission, an offered update or a failed setInfo request. Replies and permissions are set
 * before launch(), since start-up uses them as the clock advances. The version comparison is
 * tested apart, without the app.
 */
#include "Test.h"

#include "content/LoadingContainer.h"
#include "popup/PopupContainer.h"

namespace pelinor {
namespace {

using StartUp = AppTest;

TEST(Version, ComparesAsWholeNumbersWithoutTheFirstDot)
{
    // Without its first dot 8.0 reads as 80, so 8.1 becomes 81, 10.0 becomes 100 and 8.10 becomes
    // 810, all larger, while 7.9 becomes 79.
    for (const char* newer : {"8.1", "9.0", "10.0", "8.10"})
        EXPECT_TRUE(isOlderVersion("8.0", newer)) << newer;
    for (const char* other : {"8.0", "7.9", "8.0.1", "", "new", "inf"})
        EXPECT_FALSE(isOlderVersion("8.0", other)) << other;
}

TEST_F(StartUp, HoldsTheSplashForTwoSecondsOnceStorageIsGranted)
{
    device.permission = harness::FakeDevice::GrantedWhenAsked;
    launch();
    advance(1999ms);
    EXPECT_EQ(item("logoMc").property("progress"), 1);
    advance(1ms);
    EXPECT_TRUE(shows("loginBtn"));
    EXPECT_TRUE(device.isKeptAwake);
}

TEST_F(StartUp, FillsTheRoomBesideTheStageWithTheSky)
{
    launch();
    const QColor sky(0xCD, 0xEB, 0xFA);
    resizeWindow({800, 600});
    // A stage of 1136 by 640 fitted into 800 by 600 is about 451 high and leaves some 75 above it.
    // In 1920 by 1080 it is 1917 wide, which leaves little more than a pixel at each side.
    EXPECT_EQ(screenshot().pixelColor(400, 30), sky);
    resizeWindow({1920, 1080});
    EXPECT_EQ(screenshot().pixelColor(0, 540), sky);
}

TEST_F(StartUp, GoesNoFurtherWithoutStorage)
{
    device.permission = harness::FakeDevice::Refused;
    launch();
    advance(5s);
    EXPECT_TRUE(showsText("저장소 권한 확인"));
    EXPECT_FALSE(shows("closeBtn"));
    EXPECT_TRUE(service.requests.empty());
}

TEST_F(StartUp, OffersAnUpdateUntilItIsClosedAndOpensOnlySafeLinks)
{
    service.on("setInfo", harness::fixture("replies/setInfo.xml").replace(">8.0<", ">8.1<"));
    launch();
    advance(2s);
    tap("btn");
    tap("btn");
    // The link is swapped while the offer is open. The third tap adds nothing to the two market
    // links already opened.
    data().xmlURL["etc"].set("url_appMarketLink", "file:///bin/sh");
    tap("btn");
    EXPECT_EQ(device.openedUrls, QStringList(2, "market://details?id=pelinor"));
    EXPECT_EQ(screen(), Data::CONTENT_LOADING);
    tap("closeBtn");
    EXPECT_EQ(screen(), Data::CONTENT_LOGIN);
}

TEST_F(StartUp, RecoversByTheRetryOnceTheServiceIsBack)
{
    service.fail("setInfo");
    launch();
    advance(5s);
    tap("btn");
    EXPECT_EQ(dialog(), PopupContainer::POPUP_NETWORK);
    service.restore("setInfo");
    tap("btn");
    advance(1s);
    EXPECT_TRUE(shows("loginBtn"));
}

} // namespace
} // namespace pelinor
