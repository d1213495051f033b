/*
 * Floods one connection at a time from the server's own thread, while the test's thread runs the
 * app's events and waits for the close. serve() accepts, answer() reads the request's head and
 * sends the reply, and sendAll() adds up the body bytes that the kernel takes. The two threads
 * share only the atomics sent_, isOpen_ and served_, and sentBeforeClose() reads its result from
 * them.
 */
#include "support/FloodingServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

namespace pelinor::harness {
namespace {

constexpr int kSocketBuffer = 64 << 10;
constexpr int kPiece = 64 << 10;
constexpr int kPollMilliseconds = 20;

// The app's end of the connection is in this process too. Its receive buffer is kept small as well,
// or the kernel might hold tens of megabytes that the app has not read.
void pinReceiveBuffer(int connection)
{
    // The peer's address is the local address of the app's socket, so the descriptor whose own
    // name equals it is the one to shrink.
    sockaddr_in peer{};
    socklen_t length = sizeof peer;
    getpeername(connection, reinterpret_cast<sockaddr*>(&peer), &length);
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        const int descriptor = std::atoi(entry.path().filename().c_str());
        sockaddr_in own{};
        length = sizeof own;
        // getsockname() fails on files and pipes, which passes them over.
        if (getsockname(descriptor, reinterpret_cast<sockaddr*>(&own), &length) == 0 &&
            own.sin_family == AF_INET && own.sin_port == peer.sin_port &&
            own.sin_addr.s_addr == peer.sin_addr.s_addr)
            setsockopt(descriptor, SOL_SOCKET, SO_RCVBUF, &kSocketBuffer, sizeof kSocketBuffer);
    }
}

// Whether `events` came on `socket` within a poll's time.
bool awaits(int socket, short events)
{
    // The short wait lets the callers look at their stop token about every 20 ms, even on a silent
    // connection.
    pollfd watched{socket, events, 0};
    return poll(&watched, 1, kPollMilliseconds) > 0;
}

} // namespace

qint64 FloodingServer::sentBeforeClose()
{
    const QDeadlineTimer deadline(std::chrono::seconds(30));
    // served_ covers the time before the first connection, when isOpen_ is false as well.
    while (served_ == 0 || isOpen_) {
        if (deadline.hasExpired())
            throw std::runtime_error("The app keeps the flooding server's connection open");
        QCoreApplication::processEvents();
        // processEvents() may leave deferred deletions waiting, and with them a connection that
        // closes only when its owner is deleted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return sent_;
}

void FloodingServer::serve(const std::stop_token& stop)
{
    while (!stop.stop_requested()) {
        const int connection = listener_.accept(std::chrono::milliseconds(kPollMilliseconds));
        if (connection < 0)
            continue;
        // The order matters to sentBeforeClose(): served_ goes up last, so once it reads 1, the
        // count has been reset and isOpen_ already stands for this connection. Raised earlier, it
        // could make an unanswered request look finished.
        sent_ = 0;
        isOpen_ = true;
        ++served_;
        setsockopt(connection, SOL_SOCKET, SO_SNDBUF, &kSocketBuffer, sizeof kSocketBuffer);
        pinReceiveBuffer(connection);
        answer(connection, stop);
        close(connection);
        isOpen_ = false;
    }
}

void FloodingServer::answer(int connection, const std::stop_token& stop)
{
    QByteArray request;
    // Reads up to the blank line that ends the request's head; what the request asks for makes no
    // difference to the reply.
    while (!request.contains("\r\n\r\n") && !stop.stop_requested()) {
        char bytes[4096];
        if (!awaits(connection, POLLIN))
            continue;
        const ssize_t got = recv(connection, bytes, sizeof bytes, 0);
        if (got <= 0)
            return;
        request.append(bytes, got);
    }
    const QByteArray head =
        framing_ == Announced
            ? "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(kBodySize) + "\r\n\r\n"
            : "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
    if (!sendAll(connection, head, false, stop))
        return;
    if (framing_ == Announced) {
        // The app has closed the connection when it reads as ended.
        const QDeadlineTimer pause(kPauseAfterHead);
        char probe = 0;
        while (!pause.hasExpired() && !stop.stop_requested()) {
            // Readable with nothing to receive means that the app has closed its end. A byte that
            // does arrive is dropped, and the pause goes on.
            if (awaits(connection, POLLIN) && recv(connection, &probe, 1, MSG_DONTWAIT) <= 0)
                return;
        }
    }
    const QByteArray piece(kPiece, 'x');
    // A chunk's size is written in hexadecimal: 65536 bytes give "10000".
    const QByteArray chunkHead = QByteArray::number(kPiece, 16) + "\r\n";
    const bool isChunked = framing_ == Unannounced;
    // Only body bytes count in sent_. 2^30 is 16384 whole pieces of 65536, so the loop ends
    // exactly at the announced length.
    while (sent_ < kBodySize) {
        if ((isChunked && !sendAll(connection, chunkHead, false, stop)) ||
            !sendAll(connection, piece, true, stop) ||
            (isChunked && !sendAll(connection, "\r\n", false, stop)))
            return;
    }
    if (isChunked)
        sendAll(connection, "0\r\n\r\n", false, stop);
}

// False once the app has closed the connection.
bool FloodingServer::sendAll(int connection, QByteArrayView bytes, bool isBody,
                             const std::stop_token& stop)
{
    for (qsizetype done = 0; done < bytes.size();) {
        if (stop.stop_requested())
            return false;
        if (!awaits(connection, POLLOUT))
            continue;
        // MSG_NOSIGNAL turns a write to a closed connection into an error, where SIGPIPE would end
        // the whole test process. MSG_DONTWAIT takes what fits now, so a piece may go in several
        // rounds, with `done` marking how far it has come.
        const ssize_t taken = send(connection, bytes.data() + done, size_t(bytes.size() - done),
                                   MSG_NOSIGNAL | MSG_DONTWAIT);
        if (taken < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            return false;
        if (taken > 0) {
            done += taken;
            if (isBody)
                sent_ += taken;
        }
    }
    return true;
}

} // namespace pelinor::harness
