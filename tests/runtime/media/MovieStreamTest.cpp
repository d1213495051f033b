#include "Test.h"

#include "runtime/media/Mixer.h"
#include "runtime/media/MovieStream.h"
#include "server/StreamingServer.h"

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
        for (const auto event :
             {MovieStream::CONNECTED, MovieStream::NOT_FOUND, MovieStream::BROKEN,
              MovieStream::CONNECTION_FAILED, MovieStream::COMPLETE})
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

// A missing stream is told at once; a connection that fails is tried again until 15 s are up.
TEST_F(RealServer, AMissingStreamIsToldApartFromAFailedConnection)
{
    const auto outcome = [this](const QString& server, const QString& name) {
        play({server, name});
        advance(0.1s);
        const QString early = events.join(' ');
        advance(15s);
        return early + " | " + events.join(' ');
    };
    EXPECT_EQ(outcome(url, "/mp4:/movie/b.mp4"), "CONNECTED NOT_FOUND | CONNECTED NOT_FOUND");
    EXPECT_EQ(outcome("file://" + folder.filePath("a.flv"), ""), " | CONNECTION_FAILED");
    nginx.reset();
    EXPECT_EQ(outcome(url, "/mp4:/movie/a.mp4"), " | CONNECTION_FAILED");
}

// nginx sends a few seconds ahead, so only a long movie can be cut off. Started again, it sends the
// movie from its start, and what came already is passed over.
TEST_F(RealServer, AServerThatDiesMidMovieBreaksItUnlessItComesBack)
{
    QProcess::execute("ffmpeg", {"-v", "error", "-stream_loop", "2", "-i", folder.filePath("a.flv"),
                                 "-c", "copy", folder.filePath("movie/long.mp4")});
    const auto port = quint16(QUrl(url).port());
    for (const bool comesBack : {false, true}) {
        std::atomic<int> connections = 0;
        connectMovie = [&, this](const MovieAddress& address, std::stop_token stop) {
            MovieConnection connection = connectRtmp(address, std::move(stop));
            if (++connections == 1) {
                QMetaObject::invokeMethod(qApp, [&, this] {
                    nginx.reset();
                    if (comesBack)
                        nginx.emplace(folder.path(), work.path(), port);
                });
            }
            return connection;
        };
        if (!nginx)
            nginx.emplace(folder.path(), work.path(), port);
        MovieStream& movie = play({url, "/mp4:/movie/long.mp4"});
        advanceUntil([this] { return events.size() > 1; }, 120s);
        if (!comesBack) {
            EXPECT_EQ(events, (QStringList{"CONNECTED", "BROKEN"}));
            continue;
        }
        EXPECT_EQ(events, (QStringList{"CONNECTED", "COMPLETE"}));
        EXPECT_GT(connections, 1);
        EXPECT_GT(movie.duration(), 8);
        EXPECT_EQ(movie.time(), movie.duration());
        for (const auto& voice : mixer().voices())
            EXPECT_LT(voice->queuedSeconds(), 0.2);
    }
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

// Nothing more for 15 s, whether the server is silent, refuses, or sends only what came before.
TEST_F(Movie, FifteenSecondsWithoutMovieEndInAFailure)
{
    for (const auto failure : {Server::Silent, Server::Unreachable}) {
        movies.behaviour = failure;
        play();
        advance(14.9s);
        EXPECT_EQ(events, QStringList()) << failure;
        advance(0.2s);
        EXPECT_EQ(events, QStringList{"CONNECTION_FAILED"}) << failure;
    }

    for (const QByteArray& bytes : {QByteArray(9000, 'x'), harness::fixture("media/word.mp3"),
                                    harness::fixture("media/movie.flv").left(20000)}) {
        connectMovie = [bytes](auto&, auto) {
            return MovieConnection{MovieConnection::Open, streamOf(bytes)};
        };
        play();
        advance(14.9s);
        EXPECT_EQ(events, QStringList{"CONNECTED"});
        advance(0.2s);
        EXPECT_EQ(events, (QStringList{"CONNECTED", "BROKEN"}));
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
