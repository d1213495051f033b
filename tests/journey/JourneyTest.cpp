/*
 * Drives the app through sign-up, lessons and review against a service process started for each
 * test. SetUp reads the service's address from its first line of output and hands it to the app
 * through the environment, so launch() has to come later, in the test body. The helpers move a
 * stepped clock until something is on screen and then tap it, so waits are counted in the app's
 * time. The test bodies chain these helpers, each step relying on the screen that the step before
 * left.
 */
#include "Test.h"

#include "ChildProcess.h"
#include "support/GamePlayer.h"

namespace pelinor {
namespace {

// The app on the stepped clock, against the real service and its streaming server.
class Journey : public AppTest {
protected:
    void SetUp() override
    {
        // Port 0 lets the system choose free ports, so the address is known only once the service
        // prints it.
        service::startChild(server, SERVICE_PROGRAM,
                            {"--state", state.path(), "--course", JOURNEY_COURSE, "--port", "0",
                             "--rtmp-port", "0"});
        // Data may arrive without a whole line, hence the loop. The wait has no time limit, but it
        // returns false once the process has ended, and the assertion then shows what it wrote to
        // its error output.
        while (!server.canReadLine())
            ASSERT_TRUE(server.waitForReadyRead(-1)) << server.readAllStandardError().data();
        // The address is the last word of that line. Trimming comes first, or the line break would
        // become part of it.
        const QByteArray url = server.readLine().trimmed().split(' ').last();
        qputenv("PELINOR_SERVICE_URL", url);
        qputenv("PELINOR_CONTENT_URL", url + "/content/");
        connectMovie = connectRtmp;
    }

    void TearDown() override
    {
        // terminate() only asks the process to end; waiting sees it gone before its state folder
        // is deleted.
        server.terminate();
        server.waitForFinished();
    }

    void tapWhenShown(const QString& path)
    {
        advanceUntil([&] { return shows(path); });
        advance(0.5s);
        tap(path);
    }

    void signUp()
    {
        tapWhenShown("joinBtn");
        tap("btn0");
        tap("btn1");
        tap("idText");
        // Tab moves to the next field after each entry, so the order here has to be the form's
        // own. The password is given twice, the second time to confirm it.
        for (const char* entry : {"newcomer", "새싹", "secret+1", "secret+1", "01012345678"}) {
            type(entry);
            pressKey(Qt::Key_Tab);
        }
        tap("joinBtn");
        tap("AlertPopup/btn");
    }

    // Returns whether it brought a new level.
    bool playEpisode(const QString& expression)
    {
        // Waiting for the expression as well as the card keeps the card of another episode from
        // being taken for this one.
        advanceUntil([&] { return shows("EpisodeCard") && showsText(expression); });
        advanceUntil([this] { return shows("GameLife"); });
        advance(0.2s);
        player.solve(expression);
        advanceUntil([this] { return shows("nextBtn"); });
        advance(2s);
        EXPECT_EQ(text("scoreTxt"), "110");
        // Read before the tap below closes the popup, and closed before nextBtn is tapped.
        const bool isPromoted = shows("LevelUpPopup");
        if (isPromoted)
            tap("closeBtn");
        tap("nextBtn");
        return isPromoted;
    }

    // Declared before the process, so it is destroyed after it.
    QTemporaryDir state;
    QProcess server;
    harness::GamePlayer player{*this};
};

TEST_F(Journey, LeadsFromSignUpToTheCourseClear)
{
    // Each expression is paired with the words that open its Korean sentence, by which the review
    // below finds the answer.
    const std::vector<std::pair<QString, QString>> words{
        {"ox", "큰"}, {"dog", "착한"}, {"rabbit", "흰"}, {"feed the cat", "고양이"}};
    launch();
    signUp();
    logIn("newcomer", "secret+1");
    EXPECT_EQ(text("idText"), "새싹 님");
    // The two equal entries are two taps, each with its own wait.
    for (const char* step : {"CourseClip", "SubCourse", "day0", "startBtn", "startBtn"})
        tapWhenShown(step);

    bool wasPromoted = false;
    // With |= each episode is played; a short-circuiting || would skip the rest after the first
    // promotion.
    for (const auto& [expression, hint] : words)
        wasPromoted |= playEpisode(expression);
    EXPECT_TRUE(wasPromoted);
    ASSERT_EQ(screen(), Data::CONTENT_DAY_CLEAR);

    tap("nextBtn");
    advance(3.2s);
    for (int question = 0; question < std::ssize(words); ++question) {
        // Bubbles stay as the talk goes on, so the newest has the highest index: with three of
        // them it is QuestionBubble[2].
        const QString sentence =
            text(QString("QuestionBubble[%1]/korText").arg(count("QuestionBubble") - 1));
        // Each sentence must start with one of the hints, since the entry found is used directly.
        player.answer(std::ranges::find_if(words, [&](auto& word) {
                          return sentence.startsWith(word.second);
                      })->first);
        advance(0.6s);
    }
    advance(8s);
    EXPECT_EQ(text("correctTxt"), "x  4");
    if (shows("LevelUpPopup"))
        tap("closeBtn");
    tap("btn1");
    advance(6s);
    ASSERT_EQ(screen(), Data::CONTENT_COURSE_CLEAR);
    EXPECT_EQ(text("completeTxt"), "4");
    tap("nextBtn");
    EXPECT_EQ(label("statusMc"), "clear");
}

// The service's reasons are the texts that its login form shows beside a field, where one line
// fits above the button.
TEST_F(Journey, SaysBesideThePasswordOnOneLineThatTooManyWrongOnesMustWait)
{
    launch();
    signUp();
    logIn("newcomer", "wrong+1");
    advanceUntil([this] { return shows("ErrorForm"); });
    const QString wrong = text("ErrorForm/txt");
    // The same wrong password is sent again until the reason changes. Twenty tries bound the loop,
    // and the assertion after it fails if the text never changed.
    for (int attempt = 0; attempt < 20 && text("ErrorForm/txt") == wrong; ++attempt) {
        tap("loginBtn");
        advanceUntil([this] { return !isBusy(); });
    }
    ASSERT_NE(text("ErrorForm/txt"), wrong);
    // A reason that wrapped onto a second line would reach down over the button.
    EXPECT_FALSE(rectOf("ErrorForm").intersects(rectOf("loginBtn")))
        << text("ErrorForm/txt").toStdString();
}

} // namespace
} // namespace pelinor
