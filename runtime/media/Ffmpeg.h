// Owning wrappers for the pieces of FFmpeg that sounds and movies share.
#pragma once

#include "runtime/media/MovieConnection.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <QImage>

#include <optional>
#include <vector>

namespace pelinor::ffmpeg {

// FFmpeg's own messages would print addresses.
void silence();

template <auto Free>
struct FreeWith {
    template <class T>
    void operator()(T* object) const
    {
        Free(&object);
    }
};

struct Packet {
    std::shared_ptr<const AVPacket> data;
    std::shared_ptr<const AVCodecParameters> codec;
    double time; // When to decode it, in seconds.

    bool isVideo() const { return codec->codec_type == AVMEDIA_TYPE_VIDEO; }
    bool isKeyPicture() const { return isVideo() && (data->flags & AV_PKT_FLAG_KEY); }
};

class Demuxer {
public:
    // Only the named format is tried, so that a file can't choose its own parser.
    Demuxer(std::unique_ptr<ByteStream> bytes, const char* format);
    Demuxer(const Demuxer&) = delete;
    Demuxer& operator=(const Demuxer&) = delete;
    ~Demuxer();

    // The next packet of sound or picture; nothing at the end or on broken input.
    std::optional<Packet> next();
    // In seconds, once the file has told it.
    std::optional<double> duration() const;

private:
    std::unique_ptr<ByteStream> bytes_;
    AVIOContext* io_ = nullptr;
    AVFormatContext* format_ = nullptr;
    std::vector<std::shared_ptr<AVCodecParameters>> codecs_;
};

// Decodes the packets of one stream. Broken packets are passed over.
class Decoder {
public:
    using Receiver = std::function<void(const AVFrame& frame, double seconds)>;

    // A null packet drains the frames that the codec still holds.
    void decode(const Packet* packet, const Receiver& receive);

private:
    void open(const Packet& first);

    std::unique_ptr<AVCodecContext, FreeWith<avcodec_free_context>> codec_;
    std::unique_ptr<AVFrame, FreeWith<av_frame_free>> frame_{av_frame_alloc()};
};

// Converts decoded sound to the mixer's format.
class Resampler {
public:
    void append(const AVFrame& frame, std::vector<float>& samples);

private:
    std::unique_ptr<SwrContext, FreeWith<swr_free>> context_;
    std::tuple<int, int, int> input_;
};

// Converts decoded pictures to what Qt draws.
class Scaler {
public:
    QImage toImage(const AVFrame& frame);

private:
    std::unique_ptr<SwsContext, void (*)(SwsContext*)> context_{nullptr, sws_freeContext};
};

} // namespace pelinor::ffmpeg
