/*
 * Turns a byte stream into packets, and packets into sound samples and images. The demuxer pulls
 * bytes through a callback and gives out packets that share ownership of their data and codec
 * parameters, so a decoder can outlive it. The decoder opens itself from the first packet it gets
 * and passes each frame to a receiver, whose frames the resampler and scaler can convert. Both
 * converters keep their context between frames and renew it when the input's shape changes.
 */
#include "runtime/media/Ffmpeg.h"

#include "runtime/media/Voice.h"

#include <mutex>

namespace pelinor::ffmpeg {

void silence()
{
    static std::once_flag once;
    std::call_once(once, av_log_set_level, AV_LOG_QUIET);
}

Demuxer::Demuxer(std::unique_ptr<ByteStream> bytes, const char* format) : bytes_(std::move(bytes))
{
    silence();
    constexpr int kBufferSize = 16 << 10;
    // `read` gives 0 both at the end and after an error, and FFmpeg expects an error code instead
    // of 0, so both become the end of the file.
    const auto read = [](void* stream, uint8_t* buffer, int size) {
        const int count = static_cast<ByteStream*>(stream)->read({buffer, size_t(size)});
        return count > 0 ? count : AVERROR_EOF;
    };
    // The buffer must come from av_malloc, since FFmpeg may free it and put another in its place.
    io_ = avio_alloc_context(static_cast<uint8_t*>(av_malloc(kBufferSize)), kBufferSize, 0,
                             bytes_.get(), read, nullptr, nullptr);
    format_ = avformat_alloc_context();
    format_->pb = io_;
    // On failure this frees the context and leaves the pointer null.
    avformat_open_input(&format_, "", av_find_input_format(format), nullptr);
}

Demuxer::~Demuxer()
{
    // The order matters: closing the input may still use `io_`, and leaves it to its owner because
    // it was supplied from outside. The buffer is freed through `io_`, which knows the current
    // one.
    avformat_close_input(&format_);
    av_freep(&io_->buffer);
    avio_context_free(&io_);
}

std::optional<Packet> Demuxer::next()
{
    // After a failed open `format_` is null, so the result is nothing at once.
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
        if (!codec) {
            codec.reset(avcodec_parameters_alloc(), FreeWith<avcodec_parameters_free>());
            avcodec_parameters_copy(codec.get(), stream.codecpar);
        }
        // The decoder reads its time base from here when it opens.
        packet->time_base = stream.time_base;
        // A packet without a decoding time counts as 0. With a time base of 1/1000, 1500 ticks
        // give 1.5 seconds.
        const int64_t ticks = packet->dts == AV_NOPTS_VALUE ? 0 : packet->dts;
        return Packet{packet, codec, double(ticks) * av_q2d(stream.time_base)};
    }
    return std::nullopt;
}

std::optional<double> Demuxer::duration() const
{
    // An unknown duration is a negative number, so this test covers it too. 2,500,000 units are
    // 2.5 seconds.
    if (!format_ || format_->duration <= 0)
        return std::nullopt;
    return double(format_->duration) / AV_TIME_BASE;
}

void Decoder::open(const Packet& first)
{
    // On failure `codec_` stays null, and the next packet tries again.
    const AVCodec* codec = avcodec_find_decoder(first.codec->codec_id);
    if (!codec)
        return;
    codec_.reset(avcodec_alloc_context3(codec));
    avcodec_parameters_to_context(codec_.get(), first.codec.get());
    codec_->pkt_timebase = first.data->time_base;
    codec_->max_pixels = 4096 * 2304;
    if (avcodec_open2(codec_.get(), codec, nullptr) < 0)
        codec_.reset();
}

void Decoder::decode(const Packet* packet, const Receiver& receive)
{
    if (!codec_ && packet)
        open(*packet);
    if (!codec_)
        return;
    avcodec_send_packet(codec_.get(), packet ? packet->data.get() : nullptr);
    // One packet may yield no frame or several. `frame_` is reused for each, so a receiver must
    // copy what it wants to keep.
    while (avcodec_receive_frame(codec_.get(), frame_.get()) == 0)
        receive(*frame_, double(frame_->best_effort_timestamp) * av_q2d(codec_->pkt_timebase));
}

void Resampler::append(const AVFrame& frame, std::vector<float>& samples)
{
    const std::tuple input(frame.format, frame.sample_rate, frame.ch_layout.nb_channels);
    if (!context_ || input != input_) {
        input_ = input;
        AVChannelLayout from;
        AVChannelLayout to;
        av_channel_layout_default(&from, frame.ch_layout.nb_channels);
        av_channel_layout_default(&to, kChannels);
        SwrContext* context = nullptr;
        swr_alloc_set_opts2(&context, &to, AV_SAMPLE_FMT_FLT, kSampleRate, &from,
                            AVSampleFormat(frame.format), frame.sample_rate, 0, nullptr);
        context_.reset(context);
        if (!context || swr_init(context) < 0) {
            context_.reset();
            return;
        }
    }
    const size_t before = samples.size();
    // An upper bound that includes samples the converter still holds. With room for 1200 and 1114
    // made, the last 86 are trimmed below; an error trims them all.
    const int room = std::max(0, swr_get_out_samples(context_.get(), frame.nb_samples));
    samples.resize(before + size_t(room) * kChannels);
    auto* out = reinterpret_cast<uint8_t*>(samples.data() + before);
    const int made =
        swr_convert(context_.get(), &out, room, const_cast<const uint8_t**>(frame.extended_data),
                    frame.nb_samples);
    samples.resize(before + size_t(std::max(0, made)) * kChannels);
}

QImage Scaler::toImage(const AVFrame& frame)
{
    // The call frees or reuses the old context itself, so ownership is released to it first.
    context_.reset(sws_getCachedContext(context_.release(), frame.width, frame.height,
                                        AVPixelFormat(frame.format), frame.width, frame.height,
                                        AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!context_)
        return {};
    // The converter writes whole blocks of pixels, so the rows are padded.
    const int stride = FFALIGN(frame.width, 32) * 4;
    // A width of 854 is padded to 864 pixels, a stride of 3456 bytes.
    auto* pixels = static_cast<uint8_t*>(av_malloc(size_t(stride) * size_t(frame.height + 1)));
    if (!pixels)
        return {};
    const std::array<uint8_t*, 4> planes{pixels};
    const std::array<int, 4> strides{stride};
    sws_scale(context_.get(), frame.data, frame.linesize, 0, frame.height, planes.data(),
              strides.data());
    // The image takes over the buffer, and av_free runs when its last copy goes.
    return {pixels, frame.width, frame.height, stride, QImage::Format_RGB32, av_free, pixels};
}

} // namespace pelinor::ffmpeg
