// The parts of the codecs module, and what they share.
#pragma once

#include "runtime/media/Codecs.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

// A packet with its stream's parameters; both are shared, so they can outlive the demuxer.
struct pelinor::Packet::Data {
    std::shared_ptr<const AVPacket> packet;
    std::shared_ptr<const AVCodecParameters> codec;
};

namespace pelinor::ffmpeg {

// Makes a deleter from an FFmpeg function that takes a pointer's address and nulls it; here that
// nulls just the local copy.
template <auto Free>
struct FreeWith {
    template <class T>
    void operator()(T* object) const
    {
        Free(&object);
    }
};

std::unique_ptr<Demuxer> demux(std::unique_ptr<ByteStream> bytes, const char* format);
std::unique_ptr<Decoder> makeDecoder(double from);
MovieConnection connectRtmp(const MovieAddress& address, std::stop_token stop);

} // namespace pelinor::ffmpeg
