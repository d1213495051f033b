#include "server/Connection.h"

#include <QPointer>

namespace pelinor::service {
namespace {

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

QByteArray toHttp(const Answer& answer, bool closes)
{
    QByteArray http = "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' +
                      kReasons.value(answer.status) + "\r\nContent-Type: " + answer.mimeType +
                      "\r\nContent-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
    if (closes)
        http += "Connection: close\r\n";
    return http + "\r\n" + answer.body;
}

} // namespace

Connection::Connection(QTcpSocket& socket, const ConnectionLimits& limits)
    : QObject(&socket), socket_(socket), limits_(limits)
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
    connect(&socket_, &QIODevice::readyRead, this, &Connection::read);
    deadline_.start(limits_.idle);
}

Connection* Connection::of(QTcpSocket& socket)
{
    for (QObject* child : socket.children()) {
        if (auto* connection = dynamic_cast<Connection*>(child))
            return connection;
    }
    return nullptr;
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

// Runs before the parser reads, and sees only what it has not read yet.
void Connection::read()
{
    const QByteArray arrived = socket_.peek(socket_.bytesAvailable());
    const quint64 turnsBefore = firstTurn_ + turns_.size();
    for (qsizetype start = 0; start < arrived.size();) {
        const qsizetype end = arrived.indexOf('\n', start);
        line_ += QByteArrayView(arrived).sliced(start, (end < 0 ? arrived.size() : end) - start);
        if (end < 0)
            break;
        if (line_.endsWith('\r'))
            line_.chop(1);
        if (!fits(line_.size()) || !take(line_))
            return;
        line_.clear();
        start = end + 1;
    }
    if (!fits(line_.size()))
        return;
    if (firstTurn_ + turns_.size() > turnsBefore)
        QTimer::singleShot(0, this, &Connection::refuseUnparsed);
    if (phase_ != Phase::Closing)
        enter(inHead_ || !line_.isEmpty() ? Phase::Receiving
              : turns_.empty()            ? Phase::Idle
                                          : Phase::Answering);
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
        if (!line.isEmpty()) // Empty lines may come before a request.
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
    hasBody_ = false;
    isGet_ = line.startsWith("GET ");
    closes_ = line.endsWith(" HTTP/1.0"); // Which closes unless asked not to.
}

void Connection::takeHeader(const QByteArray& line)
{
    headerBytes_ += line.size() + 2;
    const qsizetype colon = line.indexOf(':');
    const QByteArray name = line.left(colon).trimmed().toLower();
    const QByteArray value = line.mid(colon + 1).trimmed().toLower();
    if (name == "content-length")
        hasBody_ = hasBody_ || value != "0";
    else if (name == "transfer-encoding")
        hasBody_ = true;
    else if (name == "connection") {
        for (const QByteArray& option : value.split(',')) {
            if (option.trimmed() == "close")
                closes_ = true;
            else if (option.trimmed() == "keep-alive")
                closes_ = false;
        }
    }
}

// Only GET is served, and that without a body, so none is ever read.
bool Connection::endHead()
{
    inHead_ = false;
    if (hasBody_) {
        if (isGet_)
            refuse(400, "A GET request has no body\n");
        else
            refuse(405, "Only GET is served\n");
        return false;
    }
    if (socket_.bytesToWrite() > limits_.unsent) {
        drop();
        return false;
    }
    turns_.push_back({.closes = closes_});
    enter(Phase::Answering);
    return true;
}

// The parser stops at a request that it cannot make sense of, and never hands it over.
void Connection::refuseUnparsed()
{
    if (phase_ != Phase::Closing && awaited_ < firstTurn_ + turns_.size())
        refuse(400, "The request could not be read\n");
}

void Connection::refuse(int status, const char* why)
{
    disconnect(&socket_, &QIODevice::readyRead, nullptr, nullptr);
    const Answer refusal{status, "text/plain", why};
    for (quint64 turn = awaited_; turn < firstTurn_ + turns_.size(); ++turn)
        turns_[turn - firstTurn_] = {.closes = true, .answer = refusal};
    turns_.push_back({.closes = true, .answer = refusal});
    awaited_ = firstTurn_ + turns_.size();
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
    while (!turns_.empty() && turns_.front().answer) {
        const Turn turn = std::move(turns_.front());
        turns_.pop_front();
        ++firstTurn_;
        socket_.write(toHttp(*turn.answer, turn.closes));
        if (turn.closes) {
            close();
            return;
        }
    }
    if (turns_.empty() && !inHead_ && line_.isEmpty())
        enter(Phase::Idle);
}

void Connection::close()
{
    enter(Phase::Closing);
    disconnect(&socket_, &QIODevice::readyRead, nullptr, nullptr);
    // What is still unread would make the close a reset, which can cost the client our answer.
    if (socket_.isTransactionStarted())
        socket_.commitTransaction();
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
    new Connection(*socket, limits_);
    addPendingConnection(socket);
}

} // namespace pelinor::service
