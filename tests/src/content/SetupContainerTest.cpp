/*
 * Works the settings screen and follows each change into the requests it sends. Requests go out
 * one at a time, so a held one keeps later changes and a reset waiting behind it; hold() and
 * release() use this to decide what is still pending when the learner moves on. The tests then
 * check that failures, refusals and resets are still dealt with in order, even on another screen.
 */
#include "Test.h"

#include "popup/PopupContainer.h"
#include "runtime/media/Mixer.h"

namespace pelinor {
namespace {

constexpr auto kRefusal = "<r><returnStatus>FAIL</returnStatus><errorMsg>안 돼요</errorMsg></r>";

class Settings : public AppTest {
protected:
    // The login is over before a test body runs, so a reply set in the body affects just what
    // follows. A test that needs its own login reply uses SettingsScreen instead.
    Settings()
    {
        launch();
        logIn();
        tap("settingBtn");
    }

    QString lastChange() { return service.queries("url_setUpAct").last(); }

    void confirmReset()
    {
        tap("resetBtn");
        tap("AlertPopup/btn");
    }
};

using SettingsScreen = AppTest;

TEST_F(SettingsScreen, ShowsOnlyTheLastDigitsOfTheLearnersKey)
{
    service.on("url_loginChk",
               "<r><returnStatus>PASS</returnStatus><userIdx>5195642644976549344</userIdx></r>");
    launch();
    logIn();
    tap("settingBtn");
    EXPECT_TRUE(showsText("ver. 8.0.9344"));
    // The key has 19 digits. Its last four, 9344, end the version text, and the 14 leading ones
    // must appear nowhere on the screen.
    EXPECT_FALSE(texts().join(' ').contains("51956426449765"));
}

TEST_F(Settings, EachChangeTakesEffectAndIsSentAndAnUnmovedKnobSendsWhatItsPlaceReads)
{
    tap("cardBtn_fast");
    EXPECT_EQ(service.queries("url_setUpAct"), QStringList());
    tap("cardBtn_auto");
    tap("cardBtn_fast");
    tap("mGameBtn_slow");
    // 80 puts the knob at 256, which reads as 79.
    tap("soundController/cursor");
    EXPECT_EQ(lastChange(),
              "pIdx=123&volEffect=79&volBGM=60&allowMWA=1&speedMW=2&speedMG=0&deviceType=AD");

    const QPointF knob = centreOf("musicController/cursor");
    // Moving the knob 120 units to the left takes the volume from 60 to 25, and the playing voice
    // follows at 25 / 100 = 0.25.
    drag(knob, knob - QPointF(120, 0), 30ms);
    EXPECT_TRUE(lastChange().contains("&volBGM=25&"));
    EXPECT_FLOAT_EQ(mixer().voices().front()->volume, 0.25f);
}

TEST_F(Settings, AChangeLostToAFailureIsSentAgainOnceAtTheRetryWithWhatTheScreenShows)
{
    int changes = 0;
    service.on("url_setUpAct", [&](const harness::HttpRequest& request) {
        return ++changes == 1 ? harness::HttpResponse({}, 500) : service.defaultResponse(request);
    });
    service.hold("url_setUpAct");
    tap("mGameBtn_fast");
    tap("mGameBtn_normal"); // Waits behind the first, and gets through after its failure.
    service.release("url_setUpAct");
    settle();
    ASSERT_EQ(dialog(), PopupContainer::POPUP_NETWORK);

    tap("AlertPopup/btn");
    advance(1s);
    // The three are the failed "fast", the "normal" that waited behind it, and one resend. The
    // resend carries speed 1, which the screen shows, and not the value that failed.
    EXPECT_EQ(changes, 3);
    EXPECT_TRUE(lastChange().contains("&speedMG=1&"));
    EXPECT_EQ(data().gameSpeed, 1);
    EXPECT_EQ(label("mGameBtn_normal"), "on");
    EXPECT_NE(dialog(), PopupContainer::POPUP_NETWORK);
}

TEST_F(Settings, OnlyAnAcceptedResetRemovesTheLoginEvenIfTheLearnerMovesOn)
{
    service.on("url_resetAct", kRefusal);
    confirmReset();
    EXPECT_TRUE(showsText("안 돼요"));
    advance(2s);
    tap("mGameBtn_fast");
    EXPECT_NE(readFile("xml/logInfo.xml"), "");

    service.restore("url_resetAct");
    // The reset's answer is held back while the learner changes a setting and leaves, so its
    // acceptance arrives on another screen and still has to clear everything.
    service.hold("url_resetAct");
    confirmReset();
    tap("mGameBtn_slow");
    tap("backBtn");
    service.releaseAll();
    advance(1.1s);
    EXPECT_TRUE(shows("idForm"));
    // The empty path names the app's data folder itself, so the whole folder has to be gone and
    // not merely the login file.
    EXPECT_FALSE(QFileInfo::exists(pathOf("")));
    EXPECT_TRUE(device.keyring.entries.isEmpty());
}

TEST_F(Settings, AResetIsFinishedAlthoughTheChangeBeforeItFails)
{
    service.hold("url_setUpAct");
    tap("mGameBtn_slow");
    confirmReset();
    // The reset waits behind the held change and is sent once that has been given up.
    advance(60s); // The change times out.
    ASSERT_EQ(service.queries("url_resetAct").size(), 1);
    EXPECT_TRUE(shows("idForm"));
    EXPECT_FALSE(QFileInfo::exists(pathOf("")));
}

TEST_F(Settings, ARefusalIsToldAfterLeavingAndKeepsTheNextScreensRetry)
{
    service.on("url_setUpAct", kRefusal);
    service.hold("url_setUpAct");
    tap("mGameBtn_slow");
    tap("backBtn");
    service.releaseAll();
    advance(1s);
    EXPECT_TRUE(showsText("안 돼요"));
    advance(1s);

    tap("settingBtn");
    service.on("url_resetAct", kRefusal);
    service.hold("url_setUpAct");
    tap("mGameBtn_fast");
    confirmReset();
    tap("backBtn");
    // The held change gets no reply, so this wait lasts until it has timed out and the reset
    // behind it has been refused.
    advanceUntil([this] { return showsText("안 돼요"); });
    advance(2s);
    service.release("url_setUpAct"); // The change's endpoint answers again for the retry.
    // The refusal's message has come and gone by now, and the network dialog must still be there
    // to be tapped, since its retry brings the course screen its data.
    tap("AlertPopup/btn");
    EXPECT_TRUE(shows("CourseClip"));
}

// Changes that wait behind a reset are still answered after it: one that fails raises the network
// dialog, which the next screen's data waits for, and a refusal after it must not take it away.
TEST_F(Settings, ARefusalAfterAFailureStillLeavesTheRetry)
{
    int changes = 0;
    service.on("url_setUpAct", [&changes](const harness::HttpRequest&) {
        return ++changes == 1 ? harness::HttpResponse({}, 500) : harness::HttpResponse(kRefusal);
    });
    service.hold("url_resetAct");
    confirmReset();
    tap("mGameBtn_fast");
    tap("mGameBtn_slow");
    service.releaseAll();
    advanceUntil([this] { return showsText("안 돼요"); });
    // Gives the refusal's message time to disappear, after which the dialog of the earlier failure
    // has to remain.
    advance(3s);
    EXPECT_EQ(dialog(), PopupContainer::POPUP_NETWORK);

    service.restore("url_setUpAct");
    tap("AlertPopup/btn");
    advance(3s);
    EXPECT_EQ(screen(), Data::CONTENT_LOGIN);
}

} // namespace
} // namespace pelinor
