#include "server/Connection.h"

namespace pelinor::service {
namespace {

// Qt HTTP Server reads from this stand-in for the client's socket, which holds no more than the
// connection has given it. Nothing is written to it: the connection sends the answers itself.
class ParserFeed : public QTcpSocket {
public:
    ParserFeed(const QTcpSocket& client, QObject* parent) : QTcpSocket(parent)
    {
        setPeerAddress(client.peerAddress());
        setPeerPort(client.peerPort());
        setLocalAddress(client.localAddress());
        setLocalPort(client.localPort());
        setSocketState(ConnectedState);
        QIODevice::open(ReadWrite);
    }

    // It has nothing to close.
    ~ParserFeed() override { setSocketState(UnconnectedState); }

    // The parser reads them all at once.
    void give(const QByteArray& bytes)
    {
        bytes_ += bytes;
        Q_EMIT readyRead();
    }

    qint64 bytesAvailable() const override { return QIODevice::bytesAvailable() + bytes_.size(); }

protected:
    qint64 readData(char* data, qint64 size) override
    {
        const qsizetype taken = qMin(size, qint64(bytes_.size()));
        std::copy_n(bytes_.constData(), taken, data);
        bytes_.remove(0, taken);
        return taken;
    }

    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray bytes_;
};

const QHash<int, QByteArray> kReasons{
    {200, "OK"},
    {400, "Bad Request"},
    {404, "Not Found"},
    {405, "Method Not Allowed"},
    {408, "Request Timeout"},
    {414, "URI Too Long"},
    {431, "Request Header Fields Too Large"},
    {500, "Internal Server Error"},
};

const Answer kOnlyGet{405, "text/plain", "Only GET is served\n"};

// The answer to a HEAD request has no body, which the client does not wait for; the length of the
// body that a GET would have had is not known, so none is given.
QByteArray toHttp(const Answer& answer, bool closes, bool isHead)
{
    QByteArray http = "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' +
                      kReasons.value(answer.status) + "\r\nContent-Type: " + answer.mimeType +
                      "\r\n";
    if (!isHead)
        http += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
    if (answer.status == 405)
        http += "Allow: GET\r\n";
    if (closes)
        http += "Connection: close\r\n";
    return http + "\r\n" + (isHead ? QByteArray() : answer.body);
}

// Of a Content-Length's value: digits only, and few enough to count.
std::optional<qint64> lengthOf(const QByteArray& value)
{
    if (value.isEmpty() || value.size() > 18 ||
        !std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return value.toLongLong();
}

} // namespace

Rota::Rota()
{
    nextRound_.setSingleShot(true);
    nextRound_.setInterval(0);
    QObject::connect(&nextRound_, &QTimer::timeout, [this] { serveRound(); });
}

void Rota::add(Connection& connection)
{
    if (std::exchange(connection.isOnRota_, true))
        return;
    waiting_.emplace_back(&connection);
    nextRound_.start();
}

void Rota::serveRound()
{
    for (size_t left = waiting_.size(); left > 0 && !waiting_.empty(); --left) {
        const QPointer<Connection> next = waiting_.front();
        waiting_.pop_front();
        if (next) {
            next->isOnRota_ = false;
            next->takeTurn();
        }
    }
    if (!waiting_.empty())
        nextRound_.start();
}

Connection::Connection(QTcpSocket& socket, const ConnectionLimits& limits,
                       std::shared_ptr<Rota> rota)
    : QObject(&socket), socket_(socket), parser_(new ParserFeed(socket, this)), limits_(limits),
      rota_(std::move(rota))
{
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this, [this] {
        if (phase_ == Phase::Receiving)
            refuse(408, "The request came too slowly\n");
        else if (phase_ == Phase::Closing)
            drop();
        else
            close();
    });
    connect(&socket_, &QIODevice::readyRead, this, &Connection::waitForTurn);
    // A client that has gone takes none of what it is owed: it is let go at once, not at the end of
    // a wait.
    connect(&socket_, &QAbstractSocket::disconnected, this, [this] {
        enter(Phase::Closing);
        socket_.deleteLater();
    });
    connect(&socket_, &QIODevice::bytesWritten, this, &Connection::waitForTurn);
    deadline_.start(limits_.idle);
}

QTcpSocket* Connection::parserSocket() const
{
    return parser_;
}

Connection* Connection::of(QTcpSocket& parserSocket)
{
    return dynamic_cast<Connection*>(parserSocket.parent());
}

Connection::Answerer Connection::await()
{
    if (awaited_ == firstTurn_ + turns_.size()) // The parser saw a request where this did not.
        turns_.push_back({.closes = true});
    return [connection = QPointer(this), turn = awaited_++](const Answer& answer) {
        if (connection)
            connection->answer(turn, answer);
    };
}

// What the socket holds stays there while no more requests may wait or answers are untaken, so
// that it stops reading from the client. A turn reads one request, or what has come of it.
void Connection::takeTurn()
{
    turnLeft_ = 1;
    while (hasRoom() && turnLeft_ > 0) {
        if (unscanned_.isEmpty())
            unscanned_ = socket_.readAll();
        if (unscanned_.isEmpty())
            break;
        const qsizetype scanned = scan(unscanned_);
        if (phase_ == Phase::Closing)
            return;
        unscanned_.remove(0, scanned);
    }
    if (turnLeft_ == 0)
        waitForTurn();
    settle();
}

// Whenever there may be more to read, and room for it.
void Connection::waitForTurn()
{
    if (hasRoom() && (!unscanned_.isEmpty() || socket_.bytesAvailable() > 0))
        rota_->add(*this);
}

bool Connection::hasRoom() const
{
    return !isEnded_ && phase_ != Phase::Closing && qsizetype(turns_.size()) < limits_.waiting &&
           socket_.bytesToWrite() < limits_.unsent;
}

// Returns how many of the bytes it took: it stops after a request when there is no room for more.
qsizetype Connection::scan(QByteArrayView bytes)
{
    qsizetype start = 0;
    while (start < bytes.size() && hasRoom() && turnLeft_ > 0) {
        if (bodyLeft_ > 0) {
            const qsizetype skipped = qMin(bodyLeft_, qint64(bytes.size() - start));
            bodyLeft_ -= skipped;
            start += skipped;
            if (bodyLeft_ == 0)
                endRequest(kOnlyGet);
            continue;
        }
        const qsizetype end = bytes.indexOf('\n', start);
        const qsizetype next = end < 0 ? bytes.size() : end + 1;
        const QByteArrayView piece = bytes.sliced(start, next - start);
        start = next;
        line_ += piece;
        head_ += piece;
        if (end < 0)
            break;
        line_.chop(line_.endsWith("\r\n") ? 2 : 1);
        if (!inHead_ && line_.isEmpty()) // Empty lines may come before a request.
            head_.clear();
        if (!fits(line_.size()) || !take(line_))
            return start;
        line_.clear();
    }
    if (hasRoom())
        fits(line_.size());
    return start;
}

// Of a line, whole or the part that has come.
bool Connection::fits(qsizetype lineSize)
{
    if (!inHead_ && lineSize > limits_.requestLine) {
        refuse(414, "The request line is too long\n");
        return false;
    }
    if (inHead_ && (lineSize > limits_.headerLine || headerBytes_ + lineSize > limits_.headers)) {
        refuse(431, "The request's headers are too long\n");
        return false;
    }
    return true;
}

bool Connection::take(const QByteArray& line)
{
    if (!inHead_) {
        if (!line.isEmpty())
            takeRequestLine(line);
        return true;
    }
    if (!line.isEmpty()) {
        takeHeader(line);
        return true;
    }
    return endHead();
}

void Connection::takeRequestLine(const QByteArray& line)
{
    inHead_ = true;
    headerBytes_ = 0;
    isGet_ = line.startsWith("GET ");
    isHead_ = line.startsWith("HEAD ");
    closes_ = line.endsWith(" HTTP/1.0"); // Which closes unless asked not to.
    isChunked_ = false;
    bodyLength_.reset();
    isLengthBad_ = false;
    enter(Phase::Receiving);
}

void Connection::takeHeader(const QByteArray& line)
{
    headerBytes_ += line.size() + 2;
    const qsizetype colon = line.indexOf(':');
    const QByteArray name = line.left(colon).trimmed().toLower();
    const QByteArray value = line.mid(colon + 1).trimmed().toLower();
    if (name == "content-length") {
        const auto length = lengthOf(value);
        // Two lengths would leave the end in doubt.
        isLengthBad_ = isLengthBad_ || !length || (bodyLength_ && length != bodyLength_);
        bodyLength_ = length;
    } else if (name == "transfer-encoding")
        isChunked_ = true;
    else if (name == "connection") {
        for (const QByteArray& option : value.split(',')) {
            if (option.trimmed() == "close")
                closes_ = true;
            else if (option.trimmed() == "keep-alive")
                closes_ = false;
        }
    }
}

// Only GET is served, and that without a body. A body of announced length is skipped, so that
// the requests behind it can be read; a chunked one cannot be without reading it.
bool Connection::endHead()
{
    inHead_ = false;
    if (isLengthBad_) {
        refuse(400, "The request's length could not be read\n");
        return false;
    }
    const bool hasBody = isChunked_ || bodyLength_.value_or(0) > 0;
    if (hasBody && isGet_) {
        refuse(400, "A GET request has no body\n");
        return false;
    }
    if (isChunked_) {
        refuse(405, "Only GET is served\n");
        return false;
    }
    if (hasBody) {
        bodyLeft_ = *bodyLength_;
        head_.clear();
        return true;
    }
    return endRequest({});
}

// With no answer, the parser is given the head, and its handler awaits the answer.
bool Connection::endRequest(std::optional<Answer> answer)
{
    turns_.push_back(
        {.closes = closes_, .isHead = std::exchange(isHead_, false), .answer = answer});
    --turnLeft_;
    if (closes_)
        isEnded_ = true;
    if (answer) {
        ++awaited_; // Owed by nobody.
        send();
        return phase_ != Phase::Closing;
    }
    const quint64 before = awaited_;
    if (parser_)
        static_cast<ParserFeed*>(parser_.data())->give(std::exchange(head_, {}));
    if (awaited_ == before) { // The parser could not make sense of it, and never handed it over.
        refuse(400, "The request could not be read\n");
        return false;
    }
    settle();
    return phase_ != Phase::Closing;
}

// The request that is being read, and any that the parser has not handed over, get the refusal.
void Connection::refuse(int status, const char* why)
{
    // Of a request line that has not ended, too.
    const bool isHead = std::exchange(isHead_, false) || (!inHead_ && line_.startsWith("HEAD "));
    isEnded_ = true;
    inHead_ = false;
    line_.clear();
    bodyLeft_ = 0;
    turns_.resize(awaited_ - firstTurn_);
    turns_.push_back(
        {.closes = true, .isHead = isHead, .answer = Answer{status, "text/plain", why}});
    send();
}

void Connection::answer(quint64 turn, const Answer& answer)
{
    if (phase_ == Phase::Closing || turn < firstTurn_)
        return;
    turns_[turn - firstTurn_].answer = answer;
    send();
}

void Connection::send()
{
    const bool wasFull = !hasRoom();
    while (!turns_.empty() && turns_.front().answer) {
        const Turn turn = std::move(turns_.front());
        turns_.pop_front();
        ++firstTurn_;
        socket_.write(toHttp(*turn.answer, turn.closes, turn.isHead));
        if (turn.closes) {
            close();
            return;
        }
    }
    if (wasFull) // The socket may hold the next request.
        waitForTurn();
    settle();
}

void Connection::close()
{
    enter(Phase::Closing);
    disconnect(&socket_, &QIODevice::readyRead, nullptr, nullptr);
    // What is still unread would make the close a reset, which can cost the client our answer.
    socket_.readAll();
    if (socket_.state() == QAbstractSocket::UnconnectedState) {
        socket_.deleteLater();
        return;
    }
    connect(&socket_, &QAbstractSocket::disconnected, &socket_, &QObject::deleteLater);
    socket_.disconnectFromHost();
}

// For a client that does not even take what it is sent.
void Connection::drop()
{
    enter(Phase::Closing);
    disconnect(&socket_, &QIODevice::readyRead, nullptr, nullptr);
    socket_.abort();
    socket_.deleteLater();
}

// The phase that follows from what has come and what is owed.
void Connection::settle()
{
    if (phase_ == Phase::Closing)
        return;
    if (inHead_ || !line_.isEmpty() || bodyLeft_ > 0)
        enter(Phase::Receiving);
    else
        enter(turns_.empty() ? Phase::Idle : Phase::Answering);
}

void Connection::enter(Phase phase)
{
    if (phase == phase_)
        return;
    phase_ = phase;
    if (phase == Phase::Idle || phase == Phase::Closing)
        deadline_.start(limits_.idle);
    else if (phase == Phase::Receiving)
        deadline_.start(limits_.request);
    else
        deadline_.stop();
}

void Listener::incomingConnection(qintptr descriptor)
{
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    // Enough for the longest head that is allowed, and a byte more to see that it is too long.
    socket->setReadBufferSize(limits_.requestLine + limits_.headers + limits_.headerLine + 16);
    auto* connection = new Connection(*socket, limits_, rota_);
    addPendingConnection(connection->parserSocket());
}

} // namespace pelinor::service
