#include "Test.h"

#include "runtime/media/Mixer.h"
#include "runtime/media/MovieStream.h"
#include "server/StreamingServer.h"
#include "support/RefusingRtmpServer.h"

#include <QProcess>

namespace pelinor {
namespace {

using Server = harness::FakeMovieServer;

class Movie : public RigTest {
protected:
    MovieStream& play(const MovieAddress& address = {"rtmp://host/vod", "/mp4:/movie/a.mp4"})
    {
        events.clear();
        MovieStream& movie = rootOwner().create<MovieStream>(address);
        for (const auto event : {MovieStream::CONNECTED, MovieStream::NOT_FOUND,
                                 MovieStream::BROKEN, MovieStream::COMPLETE})
            movie.listen(movie, event, [this, event] { events << event.name.data(); });
        movie.listen(movie, MovieStream::PICTURE, [this](const QImage& image) { picture = image; });
        return movie;
    }

    bool isLoud() const
    {
        return std::ranges::any_of(mixer().waveform(), [](float sample) { return sample > 0.02; });
    }

    QStringList events;
    QImage picture;
};

// Streams the harness's movie from a real nginx.
class RealServer : public Movie {
protected:
    RealServer()
    {
        connectMovie = connectRtmp;
        QDir(folder.path()).mkpath("movie");
        QFile::copy(":/support/media/movie.flv", folder.filePath("a.flv"));
        QProcess::execute("ffmpeg", {"-v", "error", "-i", folder.filePath("a.flv"), "-c", "copy",
                                     folder.filePath("movie/a.mp4")});
        nginx.emplace(folder.path(), work.path());
        url = nginx->url();
    }

    QTemporaryDir folder;
    QTemporaryDir work;
    std::optional<service::StreamingServer> nginx;
    QString url;
};

TEST_F(RealServer, AMoviePlaysPausesRestartsAndCompletes)
{
    MovieStream& movie = play({url, "/mp4:/movie/a.mp4"});
    advanceUntil([this] { return isLoud(); });
    EXPECT_EQ(picture.size(), QSize(568, 320));

    movie.pause();
    const double pausedAt = movie.time();
    advance(1s);
    EXPECT_EQ(movie.time(), pausedAt);
    EXPECT_FALSE(isLoud());
    movie.resume();
    advance(1s);
    EXPECT_NEAR(movie.time(), pausedAt + 1, 0.02);

    movie.seek(0);
    advance(2.9s);
    EXPECT_EQ(events, QStringList{"CONNECTED"});
    advance(0.3s);
    EXPECT_EQ(events, (QStringList{"CONNECTED", "COMPLETE"}));
    EXPECT_EQ(movie.time(), movie.duration());
    EXPECT_NEAR(movie.time(), 3, 0.1);
}

// Only a server's word that it has no such stream is a missing movie. Any other refusal, and a
// server that is not there, is tried again and again, and tells nothing, however long.
TEST_F(RealServer, AMissingStreamIsToldButAnyOtherRefusalIsTriedAgain)
{
    harness::RefusingRtmpServer busy("NetStream.Play.Failed", "Server is busy");
    harness::RefusingRtmpServer bare("NetStream.Play.StreamNotFound", "");
    const auto outcome = [this](const QString& server, const QString& name) {
        play({server, name});
        advance(0.1s);
        const QString early = events.join(' ');
        advance(30s);
        return early + " | " + events.join(' ');
    };
    EXPECT_EQ(outcome(url, "/mp4:/movie/b.mp4"), "CONNECTED NOT_FOUND | CONNECTED NOT_FOUND");
    EXPECT_EQ(outcome(bare.url(), "a"), "CONNECTED NOT_FOUND | CONNECTED NOT_FOUND");
    EXPECT_EQ(bare.refused(), 1);
    EXPECT_EQ(outcome(busy.url(), "a"), " | ");
    EXPECT_GE(busy.refused(), 29);
    harness::RefusingRtmpServer elsewhere("NetStream.Play.Failed", "Application not found");
    EXPECT_EQ(outcome(elsewhere.url(), "a"), " | ") << "Not the stream that is missing";
    EXPECT_EQ(outcome("file://" + folder.filePath("a.flv"), ""), " | ");

    const auto port = quint16(QUrl(url).port());
    nginx.reset();
    MovieStream& movie = play({url, "/mp4:/movie/a.mp4"});
    advance(30s);
    EXPECT_EQ(events, QStringList());
    nginx.emplace(folder.path(), work.path(), port);
    advanceUntil([this] { return !events.isEmpty(); }, 2s);
    advanceUntil([this] { return events.size() > 1; }, 4s);
    EXPECT_EQ(events, (QStringList{"CONNECTED", "COMPLETE"}));
    EXPECT_EQ(movie.time(), movie.duration());
}

// nginx sends a few seconds ahead, so only a long movie can be cut off. The movie stands at its
// last picture for as long as the server is away; started again, the server sends the movie from
// its start, and what came already is passed over.
TEST_F(RealServer, AMovieCutOffByTheServersDeathPlaysOnOnceItIsBack)
{
    QProcess::execute("ffmpeg", {"-v", "error", "-stream_loop", "2", "-i", folder.filePath("a.flv"),
                                 "-c", "copy", folder.filePath("movie/long.mp4")});
    const auto port = quint16(QUrl(url).port());
    std::atomic<int> connections = 0;
    connectMovie = [&, this](const MovieAddress& address, std::stop_token stop) {
        MovieConnection connection = connectRtmp(address, std::move(stop));
        if (++connections == 1)
            QMetaObject::invokeMethod(qApp, [this] { nginx.reset(); });
        return connection;
    };
    MovieStream& movie = play({url, "/mp4:/movie/long.mp4"});
    advance(10s);
    const double stoodAt = movie.time();
    EXPECT_LT(stoodAt, 8);
    advance(30s);
    EXPECT_EQ(events, QStringList{"CONNECTED"});
    EXPECT_EQ(movie.time(), stoodAt);

    nginx.emplace(folder.path(), work.path(), port);
    advanceUntil([this] { return events.size() > 1; }, 20s);
    EXPECT_EQ(events, (QStringList{"CONNECTED", "COMPLETE"}));
    EXPECT_GT(connections, 2);
    EXPECT_GT(movie.duration(), 8);
    EXPECT_EQ(movie.time(), movie.duration());
    for (const auto& voice : mixer().voices())
        EXPECT_LT(voice->queuedSeconds(), 0.2);
}

TEST_F(Movie, ClosingAStalledConnectionEndsItsThread)
{
    connectMovie = connectRtmp;
    QTcpServer silent;
    silent.listen(QHostAddress::LocalHost);
    MovieStream& movie = play({QString("rtmp://127.0.0.1:%1/vod").arg(silent.serverPort()), "a"});
    ASSERT_TRUE(silent.waitForNewConnection(-1));
    movie.destroy();
    settle(); // Throws if the thread goes on waiting.
    EXPECT_EQ(events, QStringList());
}

// Refused, half sent, then whole: the movie waits at its last picture, and plays on from there.
TEST_F(Movie, AConnectionIsMadeAgainEachSecondUntilTheWholeMovieHasCome)
{
    movies.behaviour = Server::Unreachable;
    MovieStream& movie = play();
    advance(2.5s);
    EXPECT_EQ(movies.requested().size(), 3);
    EXPECT_EQ(events, QStringList());

    movies.behaviour = Server::CutShort;
    advance(5s);
    EXPECT_EQ(events, QStringList{"CONNECTED"});
    const double stoodAt = movie.time();
    EXPECT_GT(stoodAt, 0.5);
    advance(1s);
    EXPECT_EQ(movie.time(), stoodAt);
    EXPECT_FALSE(isLoud());

    movies.behaviour = Server::Plays;
    advance(1.05s);
    EXPECT_GT(movie.time(), stoodAt);
    EXPECT_TRUE(isLoud());
    advanceUntil([this] { return events.size() > 1; });
    EXPECT_EQ(events, (QStringList{"CONNECTED", "COMPLETE"}));
    EXPECT_EQ(movie.time(), movie.duration());
    // What came twice was played once: the sound ends with the picture.
    for (const auto& voice : mixer().voices())
        EXPECT_LT(voice->queuedSeconds(), 0.2);
}

// Refused, silent, cut short or sending what is no movie: for minutes on end the movie only waits
// and connects again, each second and later every few. A silent connection is closed after 5 s.
TEST_F(Movie, AServerThatIsAwayIsWaitedForHoweverLong)
{
    struct Case {
        const char* name;
        Server::Behaviour behaviour;
        QByteArray bytes; // Sent in place of the movie, if any.
        QStringList events;
        int triesInTheFirstMinute;
        int triesInTheSecond;
    };
    const QStringList connected{"CONNECTED"};
    const std::vector<Case> cases{
        {"refused", Server::Unreachable, {}, {}, 61, 20},
        {"silent", Server::Silent, {}, {}, 11, 7},
        {"cut short", Server::CutShort, {}, connected, 61, 20},
        {"not a movie", Server::Plays, QByteArray(9000, 'x'), connected, 61, 20},
        {"a sound", Server::Plays, harness::fixture("media/word.mp3"), connected, 61, 20},
    };
    for (const Case& each : cases) {
        movies.behaviour = each.behaviour;
        movies.flv = each.bytes.isEmpty() ? harness::fixture("media/movie.flv") : each.bytes;
        const qsizetype before = movies.requested().size();
        MovieStream& movie = play();
        advance(60.5s);
        EXPECT_EQ(movies.requested().size() - before, each.triesInTheFirstMinute) << each.name;
        advance(60s);
        EXPECT_EQ(events, each.events) << each.name;
        EXPECT_EQ(movies.requested().size() - before,
                  each.triesInTheFirstMinute + each.triesInTheSecond)
            << each.name;

        movies.behaviour = Server::Plays;
        movies.flv = harness::fixture("media/movie.flv");
        advanceUntil([this] { return events.contains("COMPLETE"); }, 10s);
        EXPECT_EQ(events, (QStringList{"CONNECTED", "COMPLETE"})) << each.name;
        EXPECT_EQ(movie.time(), movie.duration()) << each.name;
        movie.destroy();
    }
}

TEST_F(Movie, SeekingWhilePausedShowsThePictureThatPlayingShowsThere)
{
    MovieStream& movie = play();
    advanceUntil([&movie] { return movie.time() >= 1.54; });
    const QImage played = picture;
    advance(1s);
    ASSERT_NE(picture, played);

    movie.pause();
    movie.seek(1.55);
    advance(0.2s);
    EXPECT_EQ(movie.time(), 1.55);
    EXPECT_EQ(picture, played);
    advance(20s);
    EXPECT_EQ(events, QStringList{"CONNECTED"});
}

} // namespace
} // namespace pelinor
