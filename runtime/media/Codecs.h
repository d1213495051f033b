// What the runtime asks of FFmpeg. Its many libraries take a quarter of a launch to load, so they
// stand behind this interface in a module that the first worker to need it loads.
#pragma once

#include "runtime/media/MovieConnection.h"

#include <QImage>

#include <optional>
#include <vector>

namespace pelinor {

struct Packet {
    struct Data;

    std::shared_ptr<const Data> data;
    double time; // When to decode it, in seconds.
    int size;
    bool isKeyPicture;
};

class Demuxer {
public:
    virtual ~Demuxer() = default;

    // The next packet of sound or picture; nothing at the end or on broken input.
    virtual std::optional<Packet> next() = 0;
    // In seconds, once the file has told it.
    virtual std::optional<double> duration() const = 0;
};

struct TimedPicture {
    double time;
    QImage image;
};

struct Decoded {
    std::vector<TimedPicture> pictures;
    std::vector<float> sound; // In the mixer's format.
};

class Decoder {
public:
    virtual ~Decoder() = default;

    // Adds to `output`. A broken packet is passed over.
    virtual void decode(const Packet& packet, Decoded& output) = 0;
    // Adds what the codecs still hold after the last packet.
    virtual void drain(Decoded& output) = 0;
};

class Codecs {
public:
    virtual ~Codecs() = default;

    // Only the named format is tried, so that a file can't choose its own parser.
    virtual std::unique_ptr<Demuxer> demux(std::unique_ptr<ByteStream> bytes,
                                           const char* format) = 0;
    // It leaves out what lies before `from` seconds.
    virtual std::unique_ptr<Decoder> makeDecoder(double from) = 0;
    virtual MovieConnection connectRtmp(const MovieAddress& address, std::stop_token stop) = 0;
};

// Not for the app's thread: the first call blocks while the module loads.
Codecs& codecs();

} // namespace pelinor
