// How the bytes of a movie are reached. All of it blocks, and runs off the app's thread.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <span>
#include <stop_token>

namespace pelinor {

class ByteStream {
public:
    virtual ~ByteStream() = default;
    // The number of bytes read; 0 at the end or after an error.
    virtual int read(std::span<unsigned char> buffer) = 0;
    // -1 where it is not known.
    virtual qint64 size() const { return -1; }
};

std::unique_ptr<ByteStream> streamOf(QByteArray bytes);

struct MovieAddress {
    QString server; // rtmp://host/application
    QString name;
};

struct MovieConnection {
    enum Outcome { Open, NotFound, Unreachable };

    Outcome outcome;
    std::unique_ptr<ByteStream> flv;
};

// Both the call and the stream that it gives must return promptly once a stop is requested.
using MovieConnector = std::function<MovieConnection(const MovieAddress&, std::stop_token)>;

MovieConnection connectRtmp(const MovieAddress& address, std::stop_token stop);

} // namespace pelinor
