/*
 * Exports one Codecs object, whose methods forward to the functions of this module, through an
 * entry point with C linkage, so that its name is not mangled.
 */
#include "runtime/media/ffmpeg/Ffmpeg.h"

namespace pelinor::ffmpeg {
namespace {

class Module final : public Codecs {
public:
    // FFmpeg's own messages would print addresses.
    Module() { av_log_set_level(AV_LOG_QUIET); }

    std::unique_ptr<Demuxer> demux(std::unique_ptr<ByteStream> bytes, const char* format) override
    {
        return ffmpeg::demux(std::move(bytes), format);
    }

    std::unique_ptr<Decoder> makeDecoder(double from) override { return ffmpeg::makeDecoder(from); }

    MovieConnection connectRtmp(const MovieAddress& address, std::stop_token stop) override
    {
        return ffmpeg::connectRtmp(address, std::move(stop));
    }
};

} // namespace
} // namespace pelinor::ffmpeg

extern "C" pelinor::Codecs* pelinorCodecs()
{
    // Made on the first call and kept by the module; callers must not delete it.
    static pelinor::ffmpeg::Module instance;
    return &instance;
}
