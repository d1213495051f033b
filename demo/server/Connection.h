// One client's connection to the web server, watched from the moment it is accepted. Qt HTTP
// Server parses the requests, but it would keep a head of any size in memory, wait for ever for
// one that never ends, and keep every connection open. So the bytes are measured before the
// parser reads them: a head past the limits or with a body is refused, a connection that idles or
// dawdles is closed, and so is one whose client asked for it, after its answer; a client that does
// not take its answers is dropped. Answers may come later than the next request; they leave in the
// order of their requests.
#pragma once

#include "api/Api.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <chrono>
#include <deque>

namespace pelinor::service {

struct ConnectionLimits {
    qsizetype requestLine = 8 * 1024;
    qsizetype headerLine = 8 * 1024;
    qsizetype headers = 64 * 1024;             // All the header lines of one request.
    qint64 unsent = 4 << 20;                   // Of answers that the client is slow to take.
    std::chrono::milliseconds idle{10'000};    // Between requests, and to take the last answer.
    std::chrono::milliseconds request{10'000}; // From a request's first byte to its last.
};

class Connection : public QObject {
public:
    // Sends the answer to one request. Once the connection is gone it does nothing.
    using Answerer = std::function<void(const Answer&)>;

    // Belongs to the socket, and must be made before anything else listens to it.
    Connection(QTcpSocket& socket, const ConnectionLimits& limits);

    // The one that a Listener gave the socket.
    static Connection* of(QTcpSocket& socket);

    // For the oldest request that was read and is not yet awaited.
    Answerer await();

private:
    enum class Phase { Idle, Receiving, Answering, Closing };

    struct Turn {
        bool closes = false; // The client asked to close after this answer.
        std::optional<Answer> answer;
    };

    void read();
    // Each is false once the request is refused.
    bool fits(qsizetype lineSize);
    bool take(const QByteArray& line);
    void takeRequestLine(const QByteArray& line);
    void takeHeader(const QByteArray& line);
    bool endHead();
    void refuse(int status, const char* why);
    void answer(quint64 turn, const Answer& answer);
    void send();
    void refuseUnparsed();
    void close();
    void drop();
    void enter(Phase phase);

    QTcpSocket& socket_;
    const ConnectionLimits limits_;
    QTimer deadline_;
    Phase phase_ = Phase::Idle;

    QByteArray line_; // The part of a line that has come so far.
    bool inHead_ = false;
    qsizetype headerBytes_ = 0;
    bool closes_ = false;
    bool hasBody_ = false;
    bool isGet_ = false;

    std::deque<Turn> turns_;
    quint64 firstTurn_ = 0; // The number of turns_.front().
    quint64 awaited_ = 0;   // The number of the next turn to hand out.
};

// Accepts connections and puts each under a Connection before Qt HTTP Server takes it.
class Listener : public QTcpServer {
public:
    explicit Listener(const ConnectionLimits& limits) : limits_(limits) {}

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    ConnectionLimits limits_;
};

} // namespace pelinor::service
