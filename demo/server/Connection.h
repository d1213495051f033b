// One client's connection to the web server, watched from the moment it is accepted. Qt HTTP
// Server parses the requests, but it would keep a head of any size in memory, wait for ever for
// one that never ends, keep every connection open, and lose all but the first of requests that
// come together. So the connection reads the bytes itself and hands the parser one whole head at
// a time: a head past the limits or a GET with a body is refused, a connection that idles or
// dawdles is closed, and so is one whose client asked for it, after its answer; a client that does
// not take its answers is dropped. A client may send requests before its answers come, up to a
// few; answers may come later than the next request, and leave in the order of their requests.
// The connections take turns, one request each, so that a client that sends many at once holds
// up the others by no more than one.
#pragma once

#include "api/Api.h"

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <chrono>
#include <deque>
#include <memory>

namespace pelinor::service {

struct ConnectionLimits {
    qsizetype requestLine = 8 * 1024;
    qsizetype headerLine = 8 * 1024;
    qsizetype headers = 64 * 1024;             // All the header lines of one request.
    qint64 unsent = 256 << 10;                 // Of answers that the client is slow to take.
    int waiting = 16;                          // Requests read whose answers have not all left.
    std::chrono::milliseconds idle{10'000};    // Between requests, and to take the last answer.
    std::chrono::milliseconds request{10'000}; // From a request's first byte to its last.
};

class Connection;

// The connections that have a request to read, each read in its turn. A round reads one request
// of each connection that waited when it began; a connection with more goes to the back, and the
// event loop runs between rounds, so that one that has just been sent a request joins the next.
class Rota {
public:
    Rota();

    // At the back, unless it waits already.
    void add(Connection& connection);

private:
    void serveRound();

    std::deque<QPointer<Connection>> waiting_;
    QTimer nextRound_;
};

class Connection : public QObject {
public:
    // Sends the answer to one request. Once the connection is gone it does nothing.
    using Answerer = std::function<void(const Answer&)>;

    // Belongs to the socket, and must be made before anything else listens to it.
    Connection(QTcpSocket& socket, const ConnectionLimits& limits, std::shared_ptr<Rota> rota);

    // What Qt HTTP Server is to read the requests from, in place of the socket.
    QTcpSocket* parserSocket() const;

    // The one whose parserSocket() that is.
    static Connection* of(QTcpSocket& parserSocket);

    // For the request that the parser has just read.
    Answerer await();

private:
    friend class Rota;

    enum class Phase { Idle, Receiving, Answering, Closing };

    struct Turn {
        bool closes = false; // The client asked to close after this answer.
        bool isHead = false; // Whose answer has no body.
        std::optional<Answer> answer;
    };

    void takeTurn();
    void waitForTurn();
    bool hasRoom() const;
    qsizetype scan(QByteArrayView bytes);
    // Each is false once the request is refused.
    bool fits(qsizetype lineSize);
    bool take(const QByteArray& line);
    void takeRequestLine(const QByteArray& line);
    void takeHeader(const QByteArray& line);
    bool endHead();
    bool endRequest(std::optional<Answer> answer);
    void refuse(int status, const char* why);
    void answer(quint64 turn, const Answer& answer);
    void send();
    void close();
    void drop();
    void settle();
    void enter(Phase phase);

    QTcpSocket& socket_;
    QPointer<QTcpSocket> parser_; // Qt may delete it.
    const ConnectionLimits limits_;
    std::shared_ptr<Rota> rota_; // Shared, as Qt may delete the connections after the listener.
    bool isOnRota_ = false;
    QTimer deadline_;
    Phase phase_ = Phase::Idle;
    bool isEnded_ = false; // No further request is read.
    int turnLeft_ = 0;     // Requests that this turn may still take: one, or none once it has.

    QByteArray unscanned_; // Read from the socket while no more requests could wait.
    QByteArray line_;      // The part of a line that has come so far.
    QByteArray head_;      // The request's head as it came, for the parser.
    bool inHead_ = false;
    qsizetype headerBytes_ = 0;
    bool closes_ = false;
    bool isGet_ = false;
    bool isHead_ = false;
    bool isChunked_ = false;
    std::optional<qint64> bodyLength_; // As announced.
    bool isLengthBad_ = false;         // Unreadable, or announced twice over.
    qint64 bodyLeft_ = 0;              // Of a body that is being skipped.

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
    std::shared_ptr<Rota> rota_ = std::make_shared<Rota>();
};

} // namespace pelinor::service
