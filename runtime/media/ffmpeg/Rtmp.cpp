#include "runtime/media/ffmpeg/Ffmpeg.h"

#include <QUrl>

namespace pelinor::ffmpeg {
namespace {

class RtmpStream final : public ByteStream {
public:
    explicit RtmpStream(std::stop_token stop) : stop_(std::move(stop)) {}
    ~RtmpStream() override { avio_closep(&io_); }

    int open(const QUrl& server, const QString& name)
    {
        const QString application =
            server.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::StripTrailingSlash)
                .mid(1);
        AVDictionary* options = nullptr;
        av_dict_set(&options, "protocol_whitelist", "rtmp,rtmps,tcp,tls", 0);
        av_dict_set(&options, "tls_verify", "1", 0);
        av_dict_set(&options, "rtmp_app", qUtf8Printable(application), 0);
        av_dict_set(&options, "rtmp_playpath", qUtf8Printable(name), 0);
        av_dict_set(&options, "rtmp_live", "recorded", 0);
        av_dict_set(&options, "tcp_nodelay", "1", 0);
        const AVIOInterruptCB interrupt{
            [](void* stop) -> int { return static_cast<std::stop_token*>(stop)->stop_requested(); },
            &stop_};
        const int result =
            avio_open2(&io_, server.toEncoded().constData(), AVIO_FLAG_READ, &interrupt, &options);
        av_dict_free(&options);
        return result;
    }

    int read(std::span<unsigned char> buffer) override
    {
        return std::max(0, avio_read_partial(io_, buffer.data(), int(buffer.size())));
    }

private:
    std::stop_token stop_;
    AVIOContext* io_ = nullptr;
};

} // namespace

MovieConnection connectRtmp(const MovieAddress& address, std::stop_token stop)
{
    const QUrl server(address.server);
    if (server.scheme() != "rtmp" && server.scheme() != "rtmps")
        return {MovieConnection::Unreachable};
    auto stream = std::make_unique<RtmpStream>(std::move(stop));
    const int result = stream->open(server, address.name);
    if (result >= 0)
        return {MovieConnection::Open, std::move(stream)};
    // FFmpeg reports a server's error status, here "no such stream", as EPERM.
    return {result == AVERROR(EPERM) ? MovieConnection::NotFound : MovieConnection::Unreachable};
}

} // namespace pelinor::ffmpeg
