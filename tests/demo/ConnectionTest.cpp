// What the service does with connections that are too big, too slow or finished, on the wire.
#include "ServiceFixture.h"

#include "Files.h"
#include "server/Loopback.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTcpSocket>

namespace pelinor::service {
namespace {

using namespace std::chrono_literals;

// Short enough to wait for on the real clock.
constexpr ConnectionLimits kQuick{.idle = 500ms, .request = 500ms};

// Runs the event loop, which also serves, until the condition holds or the bound has passed.
bool waitFor(const std::function<bool()>& holds, std::chrono::milliseconds bound = 5s)
{
    QElapsedTimer clock;
    clock.start();
    while (!holds() && clock.elapsed() < bound.count())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    return holds();
}

// A client that writes whatever it is told to.
class Wire {
public:
    explicit Wire(const QUrl& service, const QHostAddress& from = QHostAddress::LocalHost)
    {
        QObject::connect(&socket_, &QIODevice::readyRead,
                         [this] { received_ += socket_.readAll(); });
        socket_.bind(from);
        socket_.connectToHost(service.host(), quint16(service.port()));
        EXPECT_TRUE(waitFor([this] { return socket_.state() == QAbstractSocket::ConnectedState; }));
    }

    void send(const QByteArray& bytes) { socket_.write(bytes); }

    // Into the system's buffers before this returns.
    void sendNow(const QByteArray& bytes)
    {
        socket_.write(bytes);
        socket_.flush();
    }

    // The whole of the next answer: its status line, its headers and its body.
    QByteArray answer()
    {
        const auto size = [this]() -> qsizetype {
            const qsizetype headEnd = received_.indexOf("\r\n\r\n");
            const qsizetype field = received_.indexOf("Content-Length: ");
            if (headEnd < 0 || field < 0 || field > headEnd)
                return -1;
            const qsizetype value = field + 16;
            const qsizetype whole =
                headEnd + 4 +
                received_.mid(value, received_.indexOf("\r\n", value) - value).toInt();
            return received_.size() >= whole ? whole : -1;
        };
        if (!waitFor([&] { return size() >= 0; }))
            return received_.isEmpty() ? "nothing" : received_;
        const QByteArray answer = received_.left(size());
        received_.remove(0, answer.size());
        return answer;
    }

    // What came after the answers taken so far.
    const QByteArray& rest() const { return received_; }

    bool isClosed()
    {
        return waitFor([this] { return socket_.state() == QAbstractSocket::UnconnectedState; });
    }

    bool staysOpen(std::chrono::milliseconds length)
    {
        return !waitFor([this] { return socket_.state() != QAbstractSocket::ConnectedState; },
                        length);
    }

private:
    QTcpSocket socket_;
    QByteArray received_;
};

class Connections : public ServiceFixture {
protected:
    Connections() : ServiceFixture(kQuick) {}

    QUrl url() const { return QUrl(server.url()); }
};

const QByteArray kTable = "GET /xmlPelinor/setInfo.php?deviceType=AD";

QByteArray headers(int count, int length)
{
    QByteArray lines;
    for (int each = 0; each < count; ++each)
        lines += "X-Filler-" + QByteArray::number(each) + ": " + QByteArray(length, 'a') + "\r\n";
    return lines;
}

TEST_F(Connections, HeadsPastTheLimitsOrWithABodyAreRefused)
{
    const QByteArray longQuery = "&pad=" + QByteArray(8'000, 'a');
    const struct {
        QByteArray request;
        QByteArray status;
    } cases[] = {
        {kTable + longQuery + " HTTP/1.1\r\n" + headers(8, 7'900) + "\r\n", "200"},
        {kTable + longQuery + QByteArray(300, 'a') + " HTTP/1.1\r\n\r\n", "414"},
        {kTable + QByteArray(9'000, 'a'), "414"}, // A request line that never ends.
        {kTable + " HTTP/1.1\r\n" + headers(1, 8'300) + "\r\n", "431"},
        {kTable + " HTTP/1.1\r\n" + headers(9, 7'900) + "\r\n", "431"},
        {kTable + " HTTP/1.1\r\nX-Endless: " + QByteArray(20'000, 'a'), "431"},
        {kTable + " HTTP/1.1\r\nContent-Length: 4\r\n\r\nbody", "400"},
        {kTable + " HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n4\r\nbody\r\n0\r\n\r\n", "400"},
        {"POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n4\r\nbody\r\n0\r\n\r\n", "405"},
        {"POST / HTTP/1.1\r\nContent-Length: 4\r\nContent-Length: 5\r\n\r\nbody", "400"},
        {"POST / HTTP/1.1\r\nContent-Length: 4x\r\n\r\nbody", "400"},
    };
    for (const auto& [request, status] : cases) {
        SCOPED_TRACE(request.left(100).toStdString());
        Wire wire(url());
        wire.send(request);
        const QByteArray answer = wire.answer();
        EXPECT_TRUE(answer.startsWith("HTTP/1.1 " + status + ' ')) << answer.left(200).data();
        if (status != "200") {
            EXPECT_TRUE(wire.isClosed());
        }
    }
}

TEST_F(Connections, OneThatIdlesOrDawdlesIsClosed)
{
    Wire idle(url());
    Wire halfSent(url());
    halfSent.send(kTable + " HTTP/1.1\r\nHost: x\r\n");
    Wire trickling(url());
    QTimer drip;
    QObject::connect(&drip, &QTimer::timeout, [&] { trickling.send("X-Drip: a\r\n"); });
    trickling.send(kTable + " HTTP/1.1\r\n");
    drip.start(50ms);
    Wire answered(url());
    answered.send(kTable + " HTTP/1.1\r\n\r\n");
    EXPECT_TRUE(answered.answer().startsWith("HTTP/1.1 200 "));

    EXPECT_TRUE(idle.isClosed());
    EXPECT_TRUE(halfSent.answer().startsWith("HTTP/1.1 408 "));
    EXPECT_TRUE(halfSent.isClosed());
    EXPECT_TRUE(trickling.answer().startsWith("HTTP/1.1 408 "));
    EXPECT_TRUE(trickling.isClosed());
    EXPECT_TRUE(answered.isClosed());
}

// It asks for a large file again and again, or many times at once first, and never reads what it
// is sent. Its writes are how it learns that it was dropped.
TEST_F(Connections, AClientThatTakesNoAnswersIsDropped)
{
    writeFile(folder.filePath("media/word/large.png"), QByteArray(1 << 20, 'p'));
    const QByteArray request = "GET /content/word/large.png HTTP/1.1\r\n\r\n";
    for (const bool atOnce : {false, true}) {
        SCOPED_TRACE(atOnce);
        QTcpSocket socket;
        socket.setReadBufferSize(1);
        socket.connectToHost(url().host(), quint16(url().port()));
        QTimer asking;
        QObject::connect(&asking, &QTimer::timeout, [&] { socket.write(request); });
        if (atOnce)
            socket.write(request.repeated(1'000));
        asking.start(10ms);
        EXPECT_TRUE(waitFor([&] { return socket.state() == QAbstractSocket::UnconnectedState; }));
    }
}

TEST_F(Connections, CloseAfterTheAnswerWhenTheClientAsks)
{
    const struct {
        QByteArray headers;
        bool closes;
    } cases[] = {
        {"HTTP/1.1\r\n", false},
        {"HTTP/1.1\r\nConnection: close\r\n", true},
        {"HTTP/1.1\r\nConnection: TE, Close\r\n", true},
        {"HTTP/1.0\r\n", true},
        {"HTTP/1.0\r\nConnection: keep-alive\r\n", false},
    };
    for (const auto& [head, closes] : cases) {
        SCOPED_TRACE(head.toStdString());
        Wire wire(url());
        wire.send(kTable + ' ' + head + "\r\n");
        const QByteArray answer = wire.answer();
        EXPECT_TRUE(answer.startsWith("HTTP/1.1 200 ")) << answer.left(200).data();
        EXPECT_EQ(answer.contains("\r\nConnection: close\r\n"), closes);
        if (closes) {
            EXPECT_TRUE(wire.isClosed());
        } else {
            ASSERT_TRUE(wire.staysOpen(100ms));
            wire.send(kTable + " HTTP/1.1\r\n\r\n");
            EXPECT_TRUE(wire.answer().contains("<pageView>"));
        }
    }
}

// Each expected answer is its status, then words that its body holds.
TEST_F(Connections, RequestsSentTogetherAreEachAnsweredInOrder)
{
    const QByteArray table = kTable + " HTTP/1.1\r\n\r\n";
    const QByteArray missing = "GET /missing HTTP/1.1\r\n\r\n";
    // Answered last, since the password is hashed on another thread.
    const QByteArray logIn =
        "GET /xmlPelinor/loginChk.php?mID=minji&mPW=" + QByteArray(Client::kDigest) +
        " HTTP/1.1\r\n\r\n";
    const QByteArray post = "POST /xmlPelinor/setInfo.php HTTP/1.1\r\nContent-Length: 11\r\n\r\n";
    const struct {
        QList<QByteArray> writes;
        QList<QByteArray> answers;
        bool closes;
    } cases[] = {
        {{table + missing + table}, {"200 <pageView>", "404", "200 <pageView>"}, false},
        {{post + "GET / HTTP/" + table}, {"405", "200 <pageView>"}, false},
        {{table + missing.left(10), missing.mid(10)}, {"200 <pageView>", "404"}, false},
        {{post + "GET", " / HTTP/", missing.left(5), missing.mid(5)}, {"405", "404"}, false},
        {{logIn + table + logIn}, {"200 <userIdx>", "200 <pageView>", "200 <userIdx>"}, false},
        {{"\r\n" + table + "\r\n\r\n" + missing}, {"200 <pageView>", "404"}, false},
        {{kTable + " HTTP/1.0\r\nConnection: keep-alive\r\n\r\n" + kTable + " HTTP/1.0\r\n\r\n" +
          table},
         {"200 <pageView>", "200 <pageView>"},
         true},
        {{logIn + kTable + " HTTP/1.1\r\nConnection: close\r\n\r\n" + table},
         {"200 <userIdx>", "200 <pageView>"},
         true},
        {{table + kTable + " HTTP/1.1\r\nContent-Length: 2\r\n\r\nab" + table},
         {"200 <pageView>", "400 body"},
         true},
        {{logIn + "NONSENSE\r\n\r\n" + table}, {"200 <userIdx>", "400 read"}, true},
        {{table + kTable + " HTTP/1.1\r\nHost: x\r\n"}, {"200 <pageView>", "408"}, true},
        {{table + "GET /" + QByteArray(9'000, 'a') + " HTTP/1.1\r\n\r\n" + table},
         {"200 <pageView>", "414"},
         true},
    };
    for (const auto& [writes, answers, closes] : cases) {
        SCOPED_TRACE(writes.join("|").left(300).toStdString());
        Wire wire(url());
        for (const QByteArray& write : writes) {
            wire.send(write);
            waitFor([] { return false; }, 20ms); // Apart, as the client sent them.
        }
        for (const QByteArray& expected : answers) {
            const QList<QByteArray> words = expected.split(' ');
            const QByteArray answer = wire.answer();
            EXPECT_TRUE(answer.startsWith("HTTP/1.1 " + words[0] + ' ')) << answer.left(300).data();
            for (const QByteArray& word : words.mid(1))
                EXPECT_TRUE(answer.contains(word)) << expected.data() << answer.left(300).data();
        }
        if (closes)
            EXPECT_TRUE(wire.isClosed());
        else
            EXPECT_TRUE(wire.staysOpen(100ms));
        EXPECT_EQ(wire.rest(), "");
    }
}

// Connections under the limits, with Qt HTTP Server handing each request to `handle`.
QUrl serve(QHttpServer& server, const ConnectionLimits& limits,
           std::function<void(const QHttpServerRequest&, Connection&)> handle)
{
    server.setMissingHandler([handle = std::move(handle)](const QHttpServerRequest& request,
                                                          QHttpServerResponder&& responder) {
        handle(request, *Connection::of(*responder.socket()));
    });
    auto listener = std::make_unique<Listener>(limits);
    listenOnLoopback(*listener, 0, "the test");
    const QUrl url(QString("http://127.0.0.1:%1").arg(listener->serverPort()));
    server.bind(listener.release());
    return url;
}

// The socket that a connection reads from and writes to.
QTcpSocket& clientOf(Connection& connection)
{
    return *qobject_cast<QTcpSocket*>(connection.parent());
}

// While a few answers are owed, what else the client sends stays unread, so that sending many
// requests at once piles up neither work nor memory.
TEST(OwedAnswers, HoldBackTheRequestsBehindThem)
{
    QHttpServer server;
    std::vector<Connection::Answerer> owed;
    QList<QHostAddress> clients;
    const QUrl url = serve(server, {.waiting = 2},
                           [&](const QHttpServerRequest& request, Connection& connection) {
                               owed.push_back(connection.await());
                               clients.append(request.remoteAddress());
                           });
    const auto owes = [&](size_t count) {
        return waitFor([&] { return owed.size() == count; }) &&
               !waitFor([&] { return owed.size() > count; }, 100ms);
    };
    const auto answer = [](int number) {
        return Answer{200, "text/plain", QByteArray::number(number)};
    };

    const QHostAddress client("127.0.0.2");
    Wire wire(url, client);
    wire.send(QByteArray("GET / HTTP/1.1\r\n\r\n").repeated(5));
    ASSERT_TRUE(owes(2));
    owed[1](answer(1)); // It waits for the one before it.
    ASSERT_TRUE(owes(2));
    EXPECT_EQ(wire.rest(), "");
    owed[0](answer(0));
    ASSERT_TRUE(owes(4));
    owed[3](answer(3));
    owed[2](answer(2));
    ASSERT_TRUE(owes(5));
    owed[4](answer(4));
    for (int number = 0; number < 5; ++number)
        EXPECT_TRUE(wire.answer().endsWith("\r\n\r\n" + QByteArray::number(number))) << number;
    EXPECT_EQ(clients, QList<QHostAddress>(5, client)); // For the limits kept per address.
}

// Answers that the client leaves untaken are few: only the kernel's buffers hold more, and the
// requests behind them stay unread.
TEST(UntakenAnswers, HoldBackTheRequestsBehindThem)
{
    QHttpServer server;
    int answered = 0;
    qint64 mostUntaken = 0;
    const QUrl url = serve(server, {}, [&](const QHttpServerRequest&, Connection& connection) {
        connection.await()({200, "text/plain", QByteArray(8 << 10, 'a')});
        ++answered;
        mostUntaken = std::max(mostUntaken, clientOf(connection).bytesToWrite());
    });
    QTcpSocket socket;
    socket.setReadBufferSize(1);
    socket.connectToHost(url.host(), quint16(url.port()));
    // Answers for 40 MiB, several times what the kernel takes.
    socket.write(QByteArray("GET / HTTP/1.1\r\n\r\n").repeated(5'000));
    int before = -1;
    while (answered != before) {
        before = answered;
        waitFor([] { return false; }, 300ms);
    }
    EXPECT_LT(answered, 5'000);
    EXPECT_LT(mostUntaken, 512 << 10);
}

// A client that has gone is let go at once, whatever it was still owed.
TEST(UntakenAnswers, GoWithTheirClient)
{
    QHttpServer server;
    QPointer<QTcpSocket> served;
    const QUrl url = serve(server, kQuick, [&](const QHttpServerRequest&, Connection& connection) {
        connection.await()({200, "text/plain", QByteArray(64 << 10, 'a')});
        served = &clientOf(connection);
    });
    QTcpSocket socket;
    socket.setReadBufferSize(1);
    socket.connectToHost(url.host(), quint16(url.port()));
    socket.write(QByteArray("GET / HTTP/1.1\r\n\r\n").repeated(2'000));
    ASSERT_TRUE(waitFor([&] { return !served.isNull(); }));
    waitFor([] { return false; }, 100ms);
    socket.abort();
    EXPECT_TRUE(waitFor([&] { return served.isNull(); }, 200ms)); // Before its idle time is out.
}

// A client sends many requests at once, and another sends one while the first of them is served.
// The connections take turns: the one request waits behind no more than one of the many.
TEST(RequestsSentAtOnce, HoldUpAnotherConnectionByOneAtMost)
{
    QHttpServer server;
    std::vector<QByteArray> served;
    std::function<void(const QByteArray&)> onServed = [](const QByteArray&) {};
    const QUrl url =
        serve(server, {}, [&](const QHttpServerRequest& request, Connection& connection) {
            served.push_back(request.url().path().toUtf8());
            onServed(served.back());
            connection.await()({200, "text/plain", "answer"});
        });
    Wire many(url);
    Wire one(url);
    one.send("GET /one/first HTTP/1.1\r\n\r\n");
    ASSERT_TRUE(one.answer().endsWith("answer"));
    constexpr int kMany = 40;
    onServed = [&](const QByteArray& path) {
        if (path == "/many/0")
            one.sendNow("GET /one/second HTTP/1.1\r\n\r\n");
    };
    QByteArray requests;
    for (int each = 0; each < kMany; ++each)
        requests += "GET /many/" + QByteArray::number(each) + " HTTP/1.1\r\n\r\n";
    many.send(requests);
    ASSERT_TRUE(waitFor([&] { return served.size() == kMany + 2; }));
    const auto second = std::ranges::find(served, "/one/second");
    ASSERT_NE(second, served.end());
    // The first of the many, under way as the one came, and at most one more.
    EXPECT_LE(second - served.begin(), 3);
    for (int each = 0; each < kMany; ++each)
        EXPECT_TRUE(many.answer().endsWith("answer")) << each;
}

// Nothing follows the answer to a HEAD request but the next answer, refused or not, and the 405
// says what is served.
TEST_F(Connections, AnswersToHeadRequestsHaveNoBody)
{
    const QByteArray table = kTable + " HTTP/1.1\r\n\r\n";
    const QByteArray notAllowed =
        "HTTP/1.1 405 Method Not Allowed\r\nContent-Type: text/plain\r\nAllow: GET\r\n";
    const struct {
        QByteArray request;
        QByteArray answers;
    } cases[] = {
        {"HEAD /xmlPelinor/setInfo.php HTTP/1.1\r\n\r\n" + table,
         notAllowed + "\r\nHTTP/1.1 200 OK\r\n"},
        {"HEAD / HTTP/1.1\r\nConnection: close\r\n\r\n" + table,
         notAllowed + "Connection: close\r\n\r\n"},
        {"HEAD /" + QByteArray(9'000, 'a') + " HTTP/1.1\r\n\r\n",
         "HTTP/1.1 414 URI Too Long\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n"},
    };
    for (const auto& [request, answers] : cases) {
        SCOPED_TRACE(request.left(100).toStdString());
        Wire wire(url());
        wire.send(request);
        waitFor([&] { return wire.rest().size() >= answers.size(); });
        EXPECT_TRUE(wire.rest().startsWith(answers)) << wire.rest().left(300).data();
    }
}

} // namespace
} // namespace pelinor::service
