/*
 * Speaks the server's side of RTMP just far enough to refuse a play. serve() takes one connection
 * at a time; answer() does the handshake, puts the client's chunks together into messages, and
 * replies to connect, createStream and play, while other commands get no reply. The amf functions
 * encode values, and sendCommand() wraps them in a header and cuts them into chunks. A connection
 * stays open after a refusal, until the client leaves or a stop is requested.
 */
#include "support/RefusingRtmpServer.h"

#include <QtEndian>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <bit>
#include <map>

namespace pelinor::harness {
namespace {

constexpr int kHandshakeSize = 1536;
constexpr int kPollMilliseconds = 20;
constexpr char kCommand = 0x14; // An AMF0 command message.
constexpr char kSetChunkSize = 0x01;
constexpr int kChunkSize = 128; // Both ends begin with it; this server never changes its own.

// Reads exactly `size` bytes, or fails once the peer has gone or a stop is requested.
bool receive(int connection, char* into, qsizetype size, const std::stop_token& stop)
{
    while (size > 0) {
        if (stop.stop_requested())
            return false;
        pollfd watched{connection, POLLIN, 0};
        if (poll(&watched, 1, kPollMilliseconds) <= 0)
            continue;
        const ssize_t got = recv(connection, into, size_t(size), 0);
        if (got <= 0)
            return false;
        into += got;
        size -= got;
    }
    return true;
}

QByteArray receive(int connection, qsizetype size, const std::stop_token& stop)
{
    // An empty result means failure, but also a size of 0, so a caller that may ask for nothing
    // compares sizes instead.
    QByteArray bytes(size, 0);
    return receive(connection, bytes.data(), size, stop) ? bytes : QByteArray();
}

// send() may take only a part, so the rest goes round again. A failure isn't reported: the next
// receive() finds the connection gone.
void sendAll(int connection, QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        const ssize_t sent = send(connection, bytes.data(), size_t(bytes.size()), MSG_NOSIGNAL);
        if (sent <= 0)
            return;
        bytes = bytes.sliced(sent);
    }
}

uint32_t bigEndian(QByteArrayView bytes)
{
    uint32_t value = 0;
    // The cast keeps a byte of 0x80 or more from being sign-extended over the bytes before it.
    for (const char byte : bytes)
        value = value << 8 | uint8_t(byte);
    return value;
}

QByteArray amfString(QByteArrayView text)
{
    // A marker byte 0x02, a 16-bit length and the text: "level" begins 02 00 05. All three bytes
    // start as 0x02, and the length overwrites the last two.
    QByteArray bytes(3, 0x02);
    qToBigEndian(quint16(text.size()), bytes.data() + 1);
    return bytes + text.toByteArray();
}

QByteArray amfNumber(double value)
{
    // The marker 0x00 and then the eight bytes of the double, highest first: 1 gives 3F F0 and six
    // zeros.
    QByteArray bytes(9, 0x00);
    qToBigEndian(std::bit_cast<quint64>(value), bytes.data() + 1);
    return bytes;
}

QByteArray amfObject(const std::vector<std::pair<QByteArray, QByteArray>>& fields)
{
    QByteArray bytes(1, 0x03);
    for (const auto& [key, text] : fields)
        bytes += amfString(key).mid(1) + amfString(text);
    return bytes + QByteArray("\x00\x00\x09", 3);
}

const QByteArray kNull(1, 0x05);

// One command message on chunk stream 3, cut into chunks of the opening size.
void sendCommand(int connection, const QByteArray& body, uint32_t stream)
{
    // A whole header: the chunk stream, 3 bytes of time (0), 3 of length, the type, and the
    // message stream, little-endian.
    QByteArray head(12, 0);
    // The upper two bits, 0, announce a whole header, and the lower six name chunk stream 3.
    head[0] = 0x03;
    head[4] = char(body.size() >> 16);
    head[5] = char(body.size() >> 8);
    head[6] = char(body.size());
    head[7] = kCommand;
    qToLittleEndian(stream, head.data() + 8);
    QByteArray message = head;
    // 0xC3 is chunk stream 3 again with no header. A body of 300 bytes goes as 128, 128 and 44,
    // with one such byte before the second and third pieces.
    for (qsizetype at = 0; at < body.size(); at += kChunkSize) {
        if (at > 0)
            message += char(0xC3);
        message += body.mid(at, kChunkSize);
    }
    sendAll(connection, message);
}

} // namespace

// Members are initialised in the order of their declaration, so the thread starts only once the
// two texts and the listener are ready.
RefusingRtmpServer::RefusingRtmpServer(QByteArray code, QByteArray description)
    : code_(std::move(code)), description_(std::move(description))
{
}

void RefusingRtmpServer::serve(const std::stop_token& stop)
{
    while (!stop.stop_requested()) {
        const int connection = listener_.accept(std::chrono::milliseconds(kPollMilliseconds));
        if (connection < 0)
            continue;
        answer(connection, stop);
        close(connection);
    }
}

void RefusingRtmpServer::answer(int connection, const std::stop_token& stop)
{
    // The version byte and the client's greeting; ours carries no digest, so none is checked.
    const QByteArray hello = receive(connection, 1 + kHandshakeSize, stop);
    if (hello.isEmpty())
        return;
    // Answers in one go: the version 3, a greeting of zeros, and the client's own greeting echoed
    // without its version byte.
    sendAll(connection, QByteArray(1, 0x03) + QByteArray(kHandshakeSize, 0) + hello.mid(1));
    // The client's echo of the greeting is read only to get past it.
    if (receive(connection, kHandshakeSize, stop).isEmpty())
        return;

    // Messages on different chunk streams may interleave, so each stream gathers its own body.
    // Length and type stay here because shorter headers leave them out and mean the last ones.
    struct Partial {
        uint32_t length = 0;
        char type = 0;
        QByteArray body;
    };
    std::map<int, Partial> streams;
    int chunkSize = kChunkSize;
    for (char first = 0; receive(connection, &first, 1, stop);) {
        const int format = uint8_t(first) >> 6;
        int id = first & 0x3F;
        // Ids 0 and 1 say that the real one follows in one or two bytes. For 1 with the bytes 0A
        // 02, it is 64 + 10 + 256 * 2 = 586.
        if (id < 2) {
            const QByteArray more = receive(connection, id + 1, stop);
            id = 64 + uint8_t(more.front()) + (id == 1 ? 256 * uint8_t(more.back()) : 0);
        }
        Partial& partial = streams[id];
        // The format decides how much header follows; format 3 has none, so an empty head is then
        // right.
        const int headSize = std::array{11, 7, 3, 0}[format];
        const QByteArray head = receive(connection, headSize, stop);
        if (head.size() != headSize)
            return;
        if (headSize >= 3 && bigEndian(head.first(3)) == 0xFFFFFF)
            receive(connection, 4, stop); // The time does not matter here.
        if (headSize >= 7) {
            partial.length = bigEndian(head.sliced(3, 3));
            partial.type = head[6];
        }
        // The last piece is only what is left: of 300 bytes with 256 gathered, 44 rather than 128.
        const qsizetype piece =
            std::min<qsizetype>(chunkSize, qsizetype(partial.length) - partial.body.size());
        partial.body += receive(connection, piece, stop);
        if (partial.body.size() < qsizetype(partial.length))
            continue;

        // Empties the body but keeps length and type, so that a chunk without a header can begin
        // the next message.
        const QByteArray body = std::exchange(partial.body, {});
        if (partial.type == kSetChunkSize && body.size() >= 4) {
            // Holds from the next chunk on. With the old size, the loop would take body bytes for
            // chunk headers.
            chunkSize = int(bigEndian(body.first(4)) & 0x7FFFFFFF);
            continue;
        }
        if (partial.type != kCommand || body.size() < 3 || body[0] != 0x02)
            continue;
        const qsizetype nameSize = qFromBigEndian<quint16>(body.constData() + 1);
        const QByteArray name = body.mid(3, nameSize);
        const QByteArray rest = body.mid(3 + nameSize);
        // Skips the number's marker and reads its eight bytes. The replies repeat this value, by
        // which the client matches them to its commands.
        const double transaction =
            rest.size() >= 9 ? std::bit_cast<double>(qFromBigEndian<quint64>(rest.constData() + 1))
                             : 0;
        if (name == "connect") {
            sendCommand(
                connection,
                amfString("_result") + amfNumber(transaction) + amfObject({}) +
                    amfObject({{"level", "status"}, {"code", "NetConnection.Connect.Success"}}),
                0);
        } else if (name == "createStream") {
            // The final 1 is the id of the new message stream, the same one on which the refusal
            // of a play is sent.
            sendCommand(connection,
                        amfString("_result") + amfNumber(transaction) + kNull + amfNumber(1), 0);
        } else if (name == "play") {
            sendCommand(
                connection,
                amfString("onStatus") + amfNumber(0) + kNull +
                    amfObject({{"level", "error"}, {"code", code_}, {"description", description_}}),
                1);
            ++refused_;
        }
    }
}

} // namespace pelinor::harness
