// The real pelinor-service, started and stopped as ./run does it.
#include "ChildProcess.h"
#include "Client.h"
#include "Files.h"
#include "server/Loopback.h"

#include <QDeadlineTimer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

namespace pelinor::service {
namespace {

// Runs the service as a child process on a temporary state folder. Tests launch it, talk to it
// through a client or read its output, and end it with a signal or let it end by itself. The
// helpers share one process object, so a run has to be finished before the next launch.
class Program : public testing::Test {
protected:
    ~Program() override
    {
        // The destructor's body runs before the members are destroyed, so the process is gone
        // before its folder is deleted, even when an assertion left the test early.
        service.kill();
        service.waitForFinished();
    }

    // Later arguments override the earlier ones.
    void launch(QProcess& process, const QStringList& arguments = {})
    {
        // Starting from the system's environment keeps variables such as PATH; it has to be set
        // before the process starts.
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("PELINOR_SALT", "pelinorsv470");
        environment.insert("PELINOR_DEMO_ID", "tester");
        environment.insert("PELINOR_DEMO_PASSWORD", "hello");
        process.setProcessEnvironment(environment);
        // Port 0 lets the system pick a free port, so a run does not depend on a fixed one being
        // free.
        startChild(process, SERVICE_PROGRAM,
                   QStringList{"--state", folder.path(), "--course", course, "--port", "0",
                               "--rtmp-port", "0"} +
                       arguments);
    }

    std::string readLine()
    {
        // A whole line may already be buffered, so that is asked first. The wait has no time
        // limit, but it fails once the process has ended, and then whatever is left, perhaps
        // nothing, is returned.
        while (!service.canReadLine() && service.waitForReadyRead(-1)) {
        }
        return service.readLine().trimmed().toStdString();
    }

    // Returns the service's address.
    std::string start(const QStringList& arguments = {})
    {
        launch(service, arguments);
        const std::string ready = readLine();
        EXPECT_TRUE(ready.starts_with("ready http://127.0.0.1:"))
            << service.readAllStandardError().data();
        EXPECT_EQ(readLine(), "demo login: tester / hello");
        // The address follows the first blank. Without a blank, find gives npos, and adding 1
        // wraps to 0, so the whole line is returned.
        return ready.substr(ready.find(' ') + 1);
    }

    // Waits for the end and returns what was written to the standard error.
    static QString finish(QProcess& process, int exitCode = 0)
    {
        // Waits without a limit, so the caller must have made sure that the process will end. The
        // kind of exit is checked too, because the exit code means nothing after a crash.
        process.waitForFinished(-1);
        const QString errors = process.readAllStandardError();
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << errors.toStdString();
        EXPECT_EQ(process.exitCode(), exitCode) << errors.toStdString();
        return errors;
    }

    // Gathers what the running service writes to its standard error until the text comes after
    // what was looked for last.
    bool says(const QString& text, std::chrono::milliseconds bound = std::chrono::seconds(10))
    {
        // Text is collected in said, so a message that arrives in two pieces is still found. The
        // short wait matters because it watches the standard output when that is the current read
        // channel, and news on the standard error need not end it.
        const QDeadlineTimer deadline(bound);
        while (said.indexOf(text, heard) < 0 && !deadline.hasExpired()) {
            service.waitForReadyRead(50);
            said += service.readAllStandardError();
        }
        // Searched once more after the loop, so text that came with the last read counts even if
        // the deadline has passed. A hit moves heard behind it; a miss leaves heard where it was.
        const qsizetype at = said.indexOf(text, heard);
        if (at >= 0)
            heard = at + text.size();
        return at >= 0;
    }

    // What the service's nginx last wrote that it is.
    qint64 nginxProcess() const
    {
        return readFile(folder.filePath("nginx/nginx.pid")).trimmed().toLongLong();
    }

    // Whether any process runs from the service's nginx folder.
    bool nginxRuns() const
    {
        // The temporary folder's name in a command line tells this nginx from others on the
        // machine. A process that ends during the scan cannot be opened, and one that is dead but
        // not yet reaped has an empty command line, so neither counts.
        for (const QString& process : QDir("/proc").entryList(QDir::Dirs)) {
            QFile line("/proc/" + process + "/cmdline");
            if (line.open(QIODevice::ReadOnly) &&
                line.readAll().contains(folder.filePath("nginx").toUtf8()))
                return true;
        }
        return false;
    }

    // The kinds of the movie's streams, such as "h264,1136,640".
    static QByteArray probe(const std::string& streamingUrl, const std::string& movie)
    {
        QProcess probe;
        startChild(probe, "ffprobe",
                   {"-v", "error", "-show_entries", "stream=codec_name,width,height", "-of",
                    "csv=p=0", "-rtmp_app", "vod", "-rtmp_live", "recorded", "-rtmp_playpath",
                    ("/mp4:" + movie).c_str(), "-analyzeduration", "1", streamingUrl.c_str()});
        // This takes just the standard error, so the list of streams is still there to be read
        // from the standard output.
        finish(probe);
        return probe.readAllStandardOutput();
    }

    // Tells whether a run had to make anything. With this option the program ends by itself, so no
    // signal is sent before finish.
    bool makesMedia()
    {
        launch(service, {"--make-media-only"});
        return finish(service).contains("Making");
    }

    // Declared before the process, and so destroyed after it.
    QTemporaryDir folder;
    QString course = SMALL_COURSE;
    QProcess service;
    QString said; // On the standard error, so far.
    // Where the next search in said begins, just past the last hit, so a message that comes twice
    // has to be written twice to be found twice.
    qsizetype heard = 0;
};

TEST_F(Program, KeepsAllProgressOverARestart)
{
    const std::string day = "courseIdx=11&dayOrder=1";
    Client before(start());
    ASSERT_EQ(before.signUp("minji").text("returnStatus"), "PASS");
    before.logIn("minji");
    before.playEpisode(day, 1, 3);
    before.playEpisode(day, 2, 2);
    before.call("gameBossClearAct",
                before.openBoss("courseIdx=11&dayOrder=2") + "&rW=0&sCB=1&rCB=2");
    before.call("scrapAct", "vocaIdx=102&isScraped=Y");
    service.terminate();
    finish(service);

    // Asking for the first run's streaming port also shows that it was given up: a busy port would
    // end the second run with exit code 1.
    const QUrl streaming(before.table().text("etc/url_streamingServer").c_str());
    Client after(start({"--rtmp-port", QString::number(streaming.port())}));
    ASSERT_EQ(after.logIn("minji").text("returnStatus"), "PASS");
    // The episodes bring 110 and 80 points and the boss 21, of which 1 is for the combo. Of these
    // 211, level 1 takes 200, which leaves 11 on level 2.
    EXPECT_EQ(after.call("selectDay", "courseIdx=11")
                  .text("*/day/status", "studyInfo/player", "studyInfo/pLevel", "studyInfo/pExp"),
              "clear clear 민지 2 11");
    const std::string page = "&sOpt=1&sOpt2=A&sStart=1";
    EXPECT_EQ(after.call("myWordList", "sType=1" + page).text("word/expression"), "dog");
    EXPECT_EQ(after.call("myWordList", "sType=2" + page).text("word/expression"), "cat");

    after.logIn("tester"); // Seeded once, not at each start.
    EXPECT_EQ(after.call("myInformation").text("player", "cntStudy"), "하늘 1");
}

TEST_F(Program, KeepsItsStateFromOtherUsersAndMendsAnOpenOne)
{
    const auto open = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    QFile::setPermissions(folder.path(),
                          open | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
    // SQLite takes an empty file for an empty database, so the service goes on with this one and
    // its wide permissions instead of creating its own.
    writeFile(folder.filePath("pelinor.sqlite"), {});
    QFile::setPermissions(folder.filePath("pelinor.sqlite"), open);

    // The service is still running during the checks below, so files that exist just while the
    // database is in use are looked at as well.
    Client(start()).signUp("minji");
    const auto others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                        QFile::WriteOther | QFile::ExeOther;
    EXPECT_EQ(QFile::permissions(folder.path()) & others, 0);
    const QFileInfoList files = QDir(folder.path()).entryInfoList(QDir::Files);
    // With no files the loop below would pass without checking anything.
    ASSERT_FALSE(files.isEmpty());
    for (const QFileInfo& file : files)
        EXPECT_EQ(file.permissions() & others, 0) << file.fileName().toStdString();
}

TEST_F(Program, ServesAllThatItsRepliesName)
{
    const std::string url = start();
    Client app(url);
    app.logIn("tester");
    const std::string day = "courseIdx=11&dayOrder=1";
    const std::string boss = "courseIdx=11&dayOrder=2";
    const Response courses = app.call("selectCourse");
    const Response word = app.call("wordInfo", day + "&cellOrder=1");
    const Response replies[] = {
        courses,
        word,
        app.get(courses.text("//fileListXml")),
        app.playEpisode(day, 2, 3),
        app.call("selectWord", day),
        app.call("gameBoss", boss),
        app.call("gameBossClearAct", app.openBoss(boss) + "&rW=1&sCB=0&rCB=1"),
        app.call("courseClear", "courseIdx=11"),
        app.call("myWordList", "sType=2&sOpt=1&sOpt2=A&sStart=1"),
        app.call("myInformation"),
    };
    Texts addresses = app.table().all("etc/url_userJoin_policy | etc/url_userJoin_personal");
    addresses.push_back(app.call("mentorSelect").text("mentor/selectImage"));
    for (const Response& reply : replies) {
        // Finds every element whose text begins with a slash, whatever its name, so a new kind of
        // path in these replies is fetched without a change here. Such paths are relative to
        // /content.
        const Texts paths = reply.all("//*[starts-with(text(), '/')]");
        EXPECT_FALSE(paths.empty()) << reply.body.data();
        for (const std::string& path : paths)
            addresses.push_back(url + "/content" + path);
    }
    for (const std::string& address : addresses)
        EXPECT_EQ(app.get(address).status, 200) << address;

    // The movie is streamed over RTMP and cannot be fetched like the rest, so ffprobe opens it and
    // reports its streams.
    const QByteArray streams =
        probe(app.table().text("etc/url_streamingServer"), word.text("vocaMovie"));
    EXPECT_TRUE(streams.contains("h264,1136,640") && streams.contains("aac")) << streams.data();
}

TEST_F(Program, TakesNginxAlongWhenKilled)
{
    const QUrl streaming(Client(start()).table().text("etc/url_streamingServer").c_str());
    QTcpSocket socket;
    socket.connectToHost("127.0.0.2", streaming.port()); // Answers if it listens everywhere.
    EXPECT_FALSE(socket.waitForConnected());
    socket.connectToHost("127.0.0.1", streaming.port());
    ASSERT_TRUE(socket.waitForConnected());

    // A killed process cannot clean up after itself, so nginx has to go without any help from the
    // service's shutdown code.
    service.kill();
    EXPECT_TRUE(socket.waitForDisconnected()); // Gives up long before nginx would hang up.
}

// On the same port, after a pause that grows while it keeps stopping; and it still goes with
// the service.
TEST_F(Program, StartsItsStreamingServerAgainWhenItStops)
{
    Client app(start());
    app.logIn("tester");
    const std::string movie =
        app.call("wordInfo", "courseIdx=11&dayOrder=1&cellOrder=1").text("vocaMovie");
    const std::string url = app.table().text("etc/url_streamingServer");
    const quint16 port = QUrl(url.c_str()).port();
    for (const char* pause : {"1 s", "2 s"}) {
        const qint64 stopped = nginxProcess();
        // With 0, kill would signal the test's own process group, so the test stops here unless
        // the file gave a real process number.
        ASSERT_GT(stopped, 0);
        ::kill(pid_t(stopped), SIGKILL);
        // The pause doubles from the first stop to the second. Since says moves on past each hit,
        // the second round cannot be satisfied by messages of the first.
        ASSERT_TRUE(says(QString("was killed; starting it again in ") + pause))
            << said.toStdString();
        // The line break ends the number, so that port 4100 is not found in 41000.
        ASSERT_TRUE(says(QString("again, on port %1\n").arg(port))) << said.toStdString();
        EXPECT_NE(nginxProcess(), stopped);
        EXPECT_TRUE(probe(url, movie).contains("h264,1136,640"));
    }

    // Connects to the nginx of the second restart, to show that a restarted one ends with the
    // service just like the first.
    QTcpSocket socket;
    socket.connectToHost("127.0.0.1", port);
    ASSERT_TRUE(socket.waitForConnected());
    service.kill();
    EXPECT_TRUE(socket.waitForDisconnected());
}

TEST_F(Program, EndsItsStreamingServerEvenWhileItIsToStartAgain)
{
    start();
    ASSERT_TRUE(nginxRuns());
    ::kill(pid_t(nginxProcess()), SIGKILL);
    // Once this is written the restart is pending, so the signal below arrives within the
    // one-second pause.
    ASSERT_TRUE(says("starting it again in 1 s")) << said.toStdString();
    service.terminate();
    finish(service);
    EXPECT_FALSE(nginxRuns());
    // Half a second longer than the announced pause, so a restart that outlived the service would
    // show. The loop ends early if one does.
    QDeadlineTimer pause(std::chrono::milliseconds(1'500));
    while (!pause.hasExpired() && !nginxRuns())
        QThread::msleep(50);
    EXPECT_FALSE(nginxRuns());
}

TEST_F(Program, NamesABusyPort)
{
    // Holds the port for as long as this object lives, which must be until both runs have ended.
    const auto occupant = listenOnLoopback(0, "the test");
    const QString port = QString::number(occupant->serverPort());
    for (const char* option : {"--port", "--rtmp-port"}) {
        launch(service, {option, port});
        const QString errors = finish(service, 1);
        EXPECT_TRUE(errors.contains("port " + port) && errors.contains("already in use"))
            << errors.toStdString();
    }
}

TEST_F(Program, MakesMediaOnlyWhenTheyAreMissingOrOutOfDate)
{
    // Both processes work on the same state folder at the same time.
    QProcess rival;
    launch(rival, {"--make-media-only"});
    const bool made = makesMedia();
    // Unequal means that exactly one of them reported making media; the other found the work done.
    EXPECT_NE(made, finish(rival).contains("Making")); // One of the two, not both.
    EXPECT_FALSE(makesMedia());

    const QString picture = folder.filePath("media/word/101/icon.png");
    const QByteArray cat = readFile(picture);
    QFile::remove(picture);
    EXPECT_TRUE(makesMedia());
    // The same bytes again: making a picture anew from an unchanged course gives the same file.
    EXPECT_EQ(readFile(picture), cat);

    // launch passes the course member on, so the next run reads this changed copy while the media
    // are still those of the old course.
    course = folder.filePath("changed.xml");
    writeFile(course, readFile(SMALL_COURSE).replace("🐈", "🐱"));
    EXPECT_TRUE(makesMedia());
    EXPECT_NE(readFile(picture), cat);
}

} // namespace
} // namespace pelinor::service
