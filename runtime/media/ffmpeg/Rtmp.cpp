#include "runtime/media/ffmpeg/Ffmpeg.h"

#include <QUrl>

#include <array>
#include <cstdarg>
#include <cstdio>
#include <string_view>

namespace pelinor::ffmpeg {
namespace {

// FFmpeg turns every error status that a server sends into the same failure, and tells the
// status itself only to its log: "Server error: " and the status's description, written on the
// thread that opens the connection. That thread's own sink catches it there, and the line goes
// on to FFmpeg's own logger, which the app leaves in place.
thread_local QString* serverError = nullptr;
constexpr std::string_view kServerError = "Server error: ";

void catchServerError(void* context, int level, const char* format, va_list arguments)
{
    // FFmpeg also logs, as warnings, the errors that it passes over, such as a refused stream
    // length.
    if (serverError && level <= AV_LOG_ERROR &&
        std::string_view(format).starts_with(kServerError)) {
        va_list copy;
        va_copy(copy, arguments);
        std::array<char, 512> line{};
        std::vsnprintf(line.data(), line.size(), format, copy);
        va_end(copy);
        *serverError = QString::fromUtf8(line.data()).mid(qsizetype(kServerError.size())).trimmed();
    }
    av_log_default_callback(context, level, format, arguments);
}

class ServerErrorSink {
public:
    ServerErrorSink()
    {
        [[maybe_unused]] static const bool isInstalled = [] {
            av_log_set_callback(catchServerError);
            return true;
        }();
        serverError = &error;
    }
    ~ServerErrorSink() { serverError = nullptr; }
    ServerErrorSink(const ServerErrorSink&) = delete;
    ServerErrorSink& operator=(const ServerErrorSink&) = delete;

    QString error;
};

// A server tells a stream that it lacks by the status NetStream.Play.StreamNotFound, but FFmpeg
// passes on its description where it has one: nginx says "Video on demand stream not found", or
// "No such stream" for a live one. Any other refusal, such as an application that is not found,
// is only a failed connection.
bool saysStreamIsMissing(QString error)
{
    error = error.toLower().remove(' ');
    return error.contains("streamnotfound") || error.contains("nosuchstream");
}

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
    const ServerErrorSink sink;
    if (stream->open(server, address.name) >= 0)
        return {MovieConnection::Open, std::move(stream)};
    return {saysStreamIsMissing(sink.error) ? MovieConnection::NotFound
                                            : MovieConnection::Unreachable};
}

} // namespace pelinor::ffmpeg
