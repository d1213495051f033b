/*
 * Turns packets into pictures that Qt can draw and sound that the mixer can play.
 * PictureAndSoundDecoder passes each packet to the StreamDecoder of its kind, which opens its
 * codec on the first packet and calls back with each frame and its time in seconds. Frames too
 * early for `from_` are dropped only after decoding, since later ones may build on them; the
 * others go through the Scaler or the Resampler. drain() belongs after the last packet, for a
 * drained codec accepts no more.
 */
#include "runtime/media/ffmpeg/Ffmpeg.h"

#include "runtime/media/Voice.h"

namespace pelinor::ffmpeg {
namespace {

// Decodes the packets of one stream.
class StreamDecoder {
public:
    using Receiver = std::function<void(const AVFrame& frame, double seconds)>;

    // A null packet drains the frames that the codec still holds.
    void decode(const Packet::Data* packet, const Receiver& receive);

private:
    void open(const Packet::Data& first);

    // Null until a packet opens it. If that fails it stays null, and the next packet tries again.
    std::unique_ptr<AVCodecContext, FreeWith<avcodec_free_context>> codec_;
    // Reused for each frame, so a receiver must take what it needs before it returns.
    std::unique_ptr<AVFrame, FreeWith<av_frame_free>> frame_{av_frame_alloc()};
};

// Converts decoded sound to the mixer's format.
class Resampler {
public:
    void append(const AVFrame& frame, std::vector<float>& samples);

private:
    std::unique_ptr<SwrContext, FreeWith<swr_free>> context_;
    // The sample format, rate and channel count that `context_` was made for.
    std::tuple<int, int, int> input_;
};

// Converts decoded pictures to what Qt draws.
class Scaler {
public:
    QImage toImage(const AVFrame& frame);

private:
    std::unique_ptr<SwsContext, void (*)(SwsContext*)> context_{nullptr, sws_freeContext};
};

void StreamDecoder::open(const Packet::Data& first)
{
    const AVCodec* codec = avcodec_find_decoder(first.codec->codec_id);
    if (!codec)
        return;
    codec_.reset(avcodec_alloc_context3(codec));
    avcodec_parameters_to_context(codec_.get(), first.codec.get());
    // Frame times come in this unit: at 1/1000, a timestamp of 1500 is 1.5 seconds.
    codec_->pkt_timebase = first.packet->time_base;
    // The codec refuses pictures of more than 9437184 pixels, which bounds the memory that one can
    // take.
    codec_->max_pixels = 4096 * 2304;
    if (avcodec_open2(codec_.get(), codec, nullptr) < 0)
        codec_.reset();
}

void StreamDecoder::decode(const Packet::Data* packet, const Receiver& receive)
{
    if (!codec_ && packet)
        open(*packet);
    // Draining a stream that never had a packet ends here, as for the pictures of a file with
    // sound alone.
    if (!codec_)
        return;
    // One packet may yield no frame or several, so frames are taken until the codec has none
    // ready. A packet that it rejects is passed over.
    avcodec_send_packet(codec_.get(), packet ? packet->packet.get() : nullptr);
    while (avcodec_receive_frame(codec_.get(), frame_.get()) == 0)
        receive(*frame_, double(frame_->best_effort_timestamp) * av_q2d(codec_->pkt_timebase));
}

void Resampler::append(const AVFrame& frame, std::vector<float>& samples)
{
    const std::tuple input(frame.format, frame.sample_rate, frame.ch_layout.nb_channels);
    // Made on the first frame and again when the sound changes its form midway. If that fails,
    // this frame is dropped and the next one tries again.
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
    // An upper bound, cut back below to what was really made: 1152 frames at 48000 Hz become about
    // 1058 at 44100. An error counts as none and leaves `samples` as it was.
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
    // The call either returns the old context or frees it, so ownership is released first;
    // otherwise it could be freed twice.
    context_.reset(sws_getCachedContext(context_.release(), frame.width, frame.height,
                                        AVPixelFormat(frame.format), frame.width, frame.height,
                                        AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!context_)
        return {};
    // The converter writes whole blocks of pixels, so the rows are padded.
    const int stride = FFALIGN(frame.width, 32) * 4;
    // The spare row takes what a block writes past the end of the last one. With a width of 100, a
    // row is 128 pixels, or 512 bytes.
    auto* pixels = static_cast<uint8_t*>(av_malloc(size_t(stride) * size_t(frame.height + 1)));
    if (!pixels)
        return {};
    const std::array<uint8_t*, 4> planes{pixels};
    const std::array<int, 4> strides{stride};
    sws_scale(context_.get(), frame.data, frame.linesize, 0, frame.height, planes.data(),
              strides.data());
    // The image uses these pixels without a copy, and has av_free called on them when its last
    // sharer goes.
    return {pixels, frame.width, frame.height, stride, QImage::Format_RGB32, av_free, pixels};
}

class PictureAndSoundDecoder final : public Decoder {
public:
    explicit PictureAndSoundDecoder(double from) : from_(from) {}

    void decode(const Packet& packet, Decoded& output) override
    {
        if (packet.data->codec->codec_type == AVMEDIA_TYPE_VIDEO)
            decodePicture(packet.data.get(), output);
        else
            decodeSound(packet.data.get(), output);
    }

    void drain(Decoded& output) override
    {
        decodePicture(nullptr, output);
        decodeSound(nullptr, output);
    }

private:
    void decodePicture(const Packet::Data* packet, Decoded& output)
    {
        // The picture that is up at `from_` began before it.
        constexpr double kSlackSeconds = 0.2;
        video_.decode(packet, [&](const AVFrame& frame, double time) {
            // With `from_` at 10, a picture at 9.85 is kept, and one at 9.7 is dropped before the
            // cost of converting it.
            if (time >= from_ - kSlackSeconds)
                output.pictures.push_back({time, scaler_.toImage(frame)});
        });
    }

    void decodeSound(const Packet::Data* packet, Decoded& output)
    {
        audio_.decode(packet, [&](const AVFrame& frame, double time) {
            if (time >= from_)
                resampler_.append(frame, output.sound);
        });
    }

    double from_;
    StreamDecoder video_;
    StreamDecoder audio_;
    Scaler scaler_;
    Resampler resampler_;
};

} // namespace

std::unique_ptr<Decoder> makeDecoder(double from)
{
    return std::make_unique<PictureAndSoundDecoder>(from);
}

} // namespace pelinor::ffmpeg
