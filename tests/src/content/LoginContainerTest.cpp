/*
 * Drives the login page through the shared app fixture and compares four places with each other:
 * the screen, the login file, the keyring and the queries the service received. A second launch()
 * within a test finds the files and the keyring that the first one left, and this is how the next
 * start is played out. A test that seeds xml/logInfo.xml therefore writes it before the launch()
 * that is to read it. Time moves on by advance(), so delays and limits are given exactly.
 */
#include "Test.h"

#include "common/Screen.h"

namespace pelinor {
namespace {

using Login = AppTest;

// The text >PW< has to stay in this form and occur once, because a later test swaps it for >ID< by
// plain text replacement to place the message at the other field.
constexpr auto kRefusal = R"(<r><returnStatus>FAIL</returnStatus><errorMsg>
    <displayMsg>비밀번호가 달라요.</displayMsg><displayPostion>PW</displayPostion></errorMsg></r>)";

TEST_F(Login, SavesTheLoginWithThePasswordInTheKeyringAndUsesItAtTheNextStart)
{
    launch();
    logIn("haneul", "secret");
    EXPECT_EQ(screen(), Data::CONTENT_SELECT_COURSE);
    EXPECT_EQ(data().pIdx, "123");
    EXPECT_EQ(data().musicVolume, 60);
    EXPECT_EQ(readFile("xml/logInfo.xml"), "<log>\n  <id>haneul</id>\n  <password />\n</log>\n");
    EXPECT_EQ(device.keyring.entries.values(), QStringList{"secret"});

    launch();
    advance(2s);
    EXPECT_EQ(screen(), Data::CONTENT_SELECT_COURSE);
    // One query comes from the typed login and one from the automatic login at the second start.
    // Their being equal shows that the id from the file and the password from the keyring rebuild
    // the same request.
    const QStringList logins = service.queries("url_loginChk");
    ASSERT_EQ(logins.size(), 2);
    EXPECT_EQ(logins[0], logins[1]);
}

TEST_F(Login, TheLearnersKeyIsCarriedAsTheTextItCameIn)
{
    // This is 2^64 - 1, which neither a signed 64-bit integer nor a double holds exactly, so a
    // detour through either would alter the digits sent on.
    constexpr auto kLargestKey = "18446744073709551615";
    service.on(
        "url_loginChk",
        QString("<r><returnStatus>PASS</returnStatus><userIdx>%1</userIdx></r>").arg(kLargestKey));
    launch();
    logIn("haneul", "secret");
    EXPECT_EQ(service.queries("url_selectCourse").last(),
              QString("pIdx=%1&deviceType=AD").arg(kLargestKey));
}

TEST_F(Login, ASlowKeyringStillLogsInUnlessTheLearnerHasTurnedToTheForm)
{
    launch();
    logIn();
    // Set after the first login has saved its password. At 3 s the read is still under way and the
    // form shows; at 3 + 8 = 11 s the 10 s read has ended and the login has gone through.
    device.keyring.readDelay = 10s;

    launch();
    advance(3s);
    EXPECT_TRUE(shows("loginBtn"));
    advance(8s);
    EXPECT_EQ(screen(), Data::CONTENT_SELECT_COURSE);

    launch();
    advance(3s);
    // Touching the form while the read is pending gives up the automatic login: the late password
    // neither logs in nor lands in the password field beside the new id.
    tap("idText");
    type("other");
    advance(8s);
    EXPECT_EQ(screen(), Data::CONTENT_LOGIN);
    EXPECT_EQ(text("pwText"), "");
}

TEST_F(Login, OnADesktopThePageStaysWhereItIsDrawnAndEnterGoesOnToThePassword)
{
    launch();
    advanceUntil([this] { return shows("loginBtn"); });
    // The places are taken before any input and tapped as coordinates later, so a page that
    // shifted would fail both the comparisons and the taps.
    const QPointF idField = centreOf("idText");
    const QPointF pwField = centreOf("pwText");
    const QPointF button = centreOf("loginBtn");

    tapAt(idField);
    type("haneul");
    advance(1s);
    EXPECT_EQ(centreOf("pwText"), pwField);
    tapAt(pwField);
    type("secret");
    advance(1s);
    EXPECT_EQ(centreOf("loginBtn"), button);
    tapAt(button);
    EXPECT_EQ(screen(), Data::CONTENT_SELECT_COURSE);
    EXPECT_EQ(device.keyring.entries.values(), QStringList{"secret"});

    screens().backContent();
    tap("AlertPopup/btn");
    tap("idText");
    type("other");
    pressKey(Qt::Key_Return);
    // Return in the id field has moved the focus and sent nothing, so the count is still that of
    // the first login. The next type() relies on this focus, as no tap comes before it.
    EXPECT_EQ(service.queries("url_loginChk").size(), 1);
    type("opensesame");
    pressKey(Qt::Key_Return);
    EXPECT_EQ(screen(), Data::CONTENT_SELECT_COURSE);
    EXPECT_EQ(device.keyring.entries.values(), QStringList{"opensesame"});
    EXPECT_TRUE(service.queries("url_loginChk").last().startsWith("mID=other&"));
}

TEST_F(Login, ASoftKeyboardRaisesThePageForItsFieldWhichItEmpties)
{
    // The empty password keeps the automatic login from starting, and the stored id gives the tap
    // below something to empty.
    writeFile("xml/logInfo.xml", "<log><id>old</id><password/></log>");
    launch();
    advance(2s);
    const double top = rectOf("loginForm").top();
    keyboard.isPresent = true;

    tap("idText");
    EXPECT_EQ(text("idText"), "");
    advance(0.2s);
    EXPECT_EQ(rectOf("loginForm").top(), top - 40);
    tap("pwText");
    advance(0.2s);
    // Both shifts are measured from the resting place, so going from the id to the password raises
    // the page by a further 124, not by 164 on top of 40.
    EXPECT_EQ(rectOf("loginForm").top(), top - 164);
    EXPECT_TRUE(shows("idForm"));
    type("pw");

    keyboard.close();
    advance(0.2s);
    EXPECT_EQ(rectOf("loginForm").top(), top);
    EXPECT_FALSE(shows("pwForm"));
    // Closing the keyboard has also taken the focus away, so these letters reach no field.
    type("lost");
    EXPECT_EQ(text("pwText"), "pw");
}

TEST_F(Login, ShowsARefusalBesideItsFieldForTwoSeconds)
{
    service.on("url_loginChk", kRefusal);
    launch();
    logIn();
    EXPECT_EQ(item("ErrorForm").position(), QPointF(60, 250));
    EXPECT_FALSE(isBusy());
    // 1999 ms and then 1 ms close in on the two-second limit from both sides.
    advance(1999ms);
    EXPECT_TRUE(showsText("비밀번호가 달라요."));
    advance(1ms);
    EXPECT_FALSE(shows("ErrorForm"));
    EXPECT_TRUE(device.keyring.entries.isEmpty());
}

TEST_F(Login, ARefusalsToastCoversNoFieldOrButtonBelowIt)
{
    for (const auto& [field, below] : {std::pair("ID", "pwText"), std::pair("PW", "loginBtn")}) {
        service.on("url_loginChk", QString(kRefusal).replace(">PW<", QString(">%1<").arg(field)));
        launch();
        logIn();
        const QRectF toast = rectOf("ErrorForm");
        EXPECT_FALSE(toast.intersects(rectOf(below))) << field;
    }
}

// The longest password that the sign-up takes is wider than the field, and scrolls in it.
TEST_F(Login, ALongPasswordScrollsInItsFieldAndLeavesTheKeyIconAndTheFrameClear)
{
    launch();
    advanceUntil([this] { return shows("loginBtn"); });
    tap("pwText");
    const QQuickItem& frame = *item("pwText").parentItem();
    // The strip is the first 60 units of the frame, turned into scene coordinates because the
    // screenshot is cut in those.
    const QRect iconRoom = frame.mapRectToScene({0, 0, 60, frame.height()}).toRect();
    // Taken after the tap, so that whatever the focus changes is in both pictures and just the
    // typed text can make them differ.
    const QImage empty = screenshot().copy(iconRoom);
    type("abcdefghijklmnopqrst");
    EXPECT_EQ(text("pwText"), "abcdefghijklmnopqrst");
    EXPECT_EQ(screenshot().copy(iconRoom), empty);
}

TEST_F(Login, MovesAPasswordOutOfAnOldFileAndKeepsTheRestOfIt)
{
    writeFile("xml/logInfo.xml",
              "<log><id>old</id><password>plain</password><extra>1</extra></log>");
    launch();
    advance(2s);
    EXPECT_EQ(screen(), Data::CONTENT_SELECT_COURSE);
    EXPECT_EQ(device.keyring.entries.values(), QStringList{"plain"});
    EXPECT_EQ(readFile("xml/logInfo.xml"),
              "<log>\n  <id>old</id>\n  <password />\n  <extra>1</extra>\n</log>\n");
}

TEST_F(Login, ShowsTheFormForACorruptFileOrAMissingPasswordAndGoesOnIfSavingFails)
{
    writeFile("xml/logInfo.xml", "<log><id>old</id><password/></log>");
    launch();
    advance(2s);
    EXPECT_EQ(text("idText"), "old");
    EXPECT_TRUE(shows("pwForm") && !shows("idForm"));

    // The file breaks off inside a tag and cannot be parsed, which has to end at the empty form as
    // if there were no login.
    writeFile("xml/logInfo.xml", "<log><id>old</i");
    launch();
    advance(2s);
    EXPECT_TRUE(shows("idForm"));

    QDir(pathOf("xml")).removeRecursively();
    // A plain file named xml makes it impossible to create xml/logInfo.xml below it, so saving
    // fails while the login itself succeeds.
    writeFile("xml", "a file where the folder should be");
    logIn();
    EXPECT_EQ(screen(), Data::CONTENT_SELECT_COURSE);
}

TEST_F(Login, AFailedAutomaticLoginLeavesAUsableForm)
{
    writeFile("xml/logInfo.xml", "<log><id>old</id><password>plain</password></log>");
    service.fail("url_setUp");
    launch();
    advance(2s);
    service.restore("url_setUp");
    tap("AlertPopup/btn");
    EXPECT_EQ(screen(), Data::CONTENT_LOGIN);
    // Nothing has been typed, so the button has to work with the id and password that came from
    // the file.
    tap("loginBtn");
    EXPECT_EQ(screen(), Data::CONTENT_SELECT_COURSE);
}

TEST_F(Login, ALogoutWithNoLoginFileLeavesNone)
{
    launch();
    logIn();
    // A logout otherwise rewrites the file with empty elements; with the file gone it must not
    // create one.
    QFile::remove(pathOf("xml/logInfo.xml"));
    screens().backContent();
    tap("AlertPopup/btn");
    EXPECT_TRUE(shows("idForm") && shows("loginBtn"));
    EXPECT_FALSE(QFile::exists(pathOf("xml/logInfo.xml")));
}

TEST_F(Login, AfterAFirstSignUpAndALogoutNobodyIsLoggedInAgain)
{
    // Stands in for the sign-up form by setting the id and password directly and then confirming
    // the completion popup.
    const auto completeSignUp = [this](const QString& id) {
        open(Data::CONTENT_JOIN);
        data().mID = id;
        data().mPW = "secret";
        popups().addPopup(PopupContainer::POPUP_JOIN_COMPLETE);
        tap("AlertPopup/btn");
    };
    launch();
    advance(2s);
    completeSignUp("first");
    // This first sign-up ends at the form and needs a login by hand, while the second one below,
    // made after a logout, goes straight on to the courses.
    EXPECT_TRUE(shows("idForm"));
    logIn("first");
    screens().backContent();
    tap("AlertPopup/btn");
    EXPECT_EQ(readFile("xml/logInfo.xml"), "<log>\n  <id />\n  <password />\n</log>\n");
    EXPECT_TRUE(device.keyring.entries.isEmpty() && data().mPW.isEmpty());

    tap("joinBtn");
    screens().backContent();
    settle();
    EXPECT_TRUE(shows("idForm"));
    // Returning from the sign-up page opens the login page anew. The one query is still that of
    // logIn("first"), so nothing left over has logged the learner in again.
    EXPECT_EQ(service.queries("url_loginChk").size(), 1);

    completeSignUp("second");
    EXPECT_EQ(screen(), Data::CONTENT_SELECT_COURSE);
    EXPECT_TRUE(service.queries("url_loginChk").last().startsWith("mID=second&"));
}

} // namespace
} // namespace pelinor
