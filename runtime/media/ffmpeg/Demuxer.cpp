/*
 * Reads a media file from a ByteStream through FFmpeg's custom input and hands out its audio and
 * video packets in the order they are stored. The constructor opens the file; a failure there
 * leaves `format_` null, after which next() and duration() give nothing. Each packet shares a copy
 * of its stream's parameters, so a decoder can be opened from the packet alone.
 */
#include "runtime/media/ffmpeg/Ffmpeg.h"

namespace pelinor::ffmpeg {
namespace {

class FileDemuxer final : public Demuxer {
public:
    FileDemuxer(std::unique_ptr<ByteStream> bytes, const char* format);
    ~FileDemuxer() override;

    std::optional<Packet> next() override;
    std::optional<double> duration() const override;

private:
    // `io_` keeps a bare pointer to this, so the destructor frees `io_` while the stream still
    // exists.
    std::unique_ptr<ByteStream> bytes_;
    AVIOContext* io_ = nullptr;
    AVFormatContext* format_ = nullptr;
    std::vector<std::shared_ptr<AVCodecParameters>> codecs_;
};

FileDemuxer::FileDemuxer(std::unique_ptr<ByteStream> bytes, const char* format)
    : bytes_(std::move(bytes))
{
    constexpr int kBufferSize = 16 << 10;
    const auto read = [](void* stream, uint8_t* buffer, int size) {
        const int count = static_cast<ByteStream*>(stream)->read({buffer, size_t(size)});
        // FFmpeg wants the end told by this code, not by a count of 0.
        return count > 0 ? count : AVERROR_EOF;
    };
    // Without the size, FFmpeg leaves the encoder's padding on an MP3's end: a gap in every loop.
    const auto tellSize = [](void* stream, int64_t, int whence) -> int64_t {
        return whence == AVSEEK_SIZE ? static_cast<ByteStream*>(stream)->size() : -1;
    };
    // The buffer must come from av_malloc, for FFmpeg may free it and put another in its place.
    // The destructor therefore frees `io_->buffer`.
    io_ = avio_alloc_context(static_cast<uint8_t*>(av_malloc(kBufferSize)), kBufferSize, 0,
                             bytes_.get(), read, nullptr, tellSize);
    // Having a seek callback would mark the input as seekable, but `tellSize` can only tell the
    // size.
    io_->seekable = 0;
    format_ = avformat_alloc_context();
    format_->pb = io_;
    // On failure this frees the context and leaves the pointer null.
    avformat_open_input(&format_, "", av_find_input_format(format), nullptr);
}

FileDemuxer::~FileDemuxer()
{
    // Closing the format leaves a custom `pb` alone, so the buffer and the context are freed here,
    // in that order.
    avformat_close_input(&format_);
    av_freep(&io_->buffer);
    avio_context_free(&io_);
}

std::optional<Packet> FileDemuxer::next()
{
    while (format_) {
        const std::shared_ptr<AVPacket> packet(av_packet_alloc(), FreeWith<av_packet_free>());
        if (av_read_frame(format_, packet.get()) < 0)
            break;
        const AVStream& stream = *format_->streams[packet->stream_index];
        const AVMediaType type = stream.codecpar->codec_type;
        if (type != AVMEDIA_TYPE_AUDIO && type != AVMEDIA_TYPE_VIDEO)
            continue;

        // A copy, because the packet is decoded on another thread while this one reads on.
        codecs_.resize(format_->nb_streams);
        auto& codec = codecs_[size_t(stream.index)];
        // Copied at a stream's first packet and shared by its later ones.
        if (!codec) {
            codec.reset(avcodec_parameters_alloc(), FreeWith<avcodec_parameters_free>());
            avcodec_parameters_copy(codec.get(), stream.codecpar);
        }
        // StreamDecoder takes its time unit from the packet, having no stream to ask.
        packet->time_base = stream.time_base;
        const int64_t ticks = packet->dts == AV_NOPTS_VALUE ? 0 : packet->dts;
        const bool isKeyPicture = type == AVMEDIA_TYPE_VIDEO && (packet->flags & AV_PKT_FLAG_KEY);
        return Packet{std::make_shared<Packet::Data>(Packet::Data{packet, codec}),
                      double(ticks) * av_q2d(stream.time_base), packet->size, isKeyPicture};
    }
    return std::nullopt;
}

std::optional<double> FileDemuxer::duration() const
{
    // An unknown duration is a negative number in FFmpeg, so this catches it too.
    if (!format_ || format_->duration <= 0)
        return std::nullopt;
    return double(format_->duration) / AV_TIME_BASE;
}

} // namespace

std::unique_ptr<Demuxer> demux(std::unique_ptr<ByteStream> bytes, const char* format)
{
    return std::make_unique<FileDemuxer>(std::move(bytes), format);
}

} // namespace pelinor::ffmpeg
