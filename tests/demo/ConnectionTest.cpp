// What the service does with connections that are too big, too slow or finished, on the wire.
#include "ServiceFixture.h"

#include "Files.h"

#include <QCoreApplication>
#include <QElapsedTimer>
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
    explicit Wire(const QUrl& service)
    {
        QObject::connect(&socket_, &QIODevice::readyRead,
                         [this] { received_ += socket_.readAll(); });
        socket_.connectToHost(service.host(), quint16(service.port()));
        EXPECT_TRUE(waitFor([this] { return socket_.state() == QAbstractSocket::ConnectedState; }));
    }

    void send(const QByteArray& bytes) { socket_.write(bytes); }

    // The whole of the next answer: its status line, its headers and its body.
    QByteArray answer()
    {
        const auto whole = [this] {
            const qsizetype headEnd = received_.indexOf("\r\n\r\n");
            const qsizetype length = received_.indexOf("Content-Length: ");
            return headEnd >= 0 && length >= 0 &&
                   received_.size() >= headEnd + 4 + received_.mid(length + 16).toInt();
        };
        if (!waitFor(whole))
            return received_.isEmpty() ? "nothing" : received_;
        const qsizetype headEnd = received_.indexOf("\r\n\r\n");
        const qsizetype length = received_.mid(received_.indexOf("Content-Length: ") + 16).toInt();
        const QByteArray answer = received_.left(headEnd + 4 + length);
        received_.remove(0, answer.size());
        return answer;
    }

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
        {"POST /xmlPelinor/setInfo.php HTTP/1.1\r\nContent-Length: 4\r\n\r\nbody", "405"},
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

// It goes on asking for a large file, and never reads what it is sent.
TEST_F(Connections, AClientThatTakesNoAnswersIsDropped)
{
    writeFile(folder.filePath("media/word/large.png"), QByteArray(1 << 20, 'p'));
    QTcpSocket socket;
    socket.setReadBufferSize(1);
    socket.connectToHost(url().host(), quint16(url().port()));
    QTimer asking;
    QObject::connect(&asking, &QTimer::timeout,
                     [&] { socket.write("GET /content/word/large.png HTTP/1.1\r\n\r\n"); });
    asking.start(10ms);
    EXPECT_TRUE(waitFor([&] { return socket.state() == QAbstractSocket::UnconnectedState; }));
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

} // namespace
} // namespace pelinor::service
