#include "Encoder.h"

#include <QProcess>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace pelinor::soundgen {

namespace {

void runFfmpeg(const QString& options, const std::filesystem::path& file,
               const QByteArray& input = {})
{
    std::filesystem::create_directories(file.parent_path());

    // Bit-exact output leaves out FFmpeg's version, so an unchanged sound is an unchanged file.
    QStringList arguments = QProcess::splitCommand("-y -loglevel error " + options +
                                                   " -fflags +bitexact -flags +bitexact");
    arguments << QString::fromStdString(std::filesystem::absolute(file).string());

    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::ForwardedChannels);
    ffmpeg.start("ffmpeg", arguments);
    if (!ffmpeg.waitForStarted())
        throw std::runtime_error("Cannot start ffmpeg; is it installed?");
    ffmpeg.write(input);
    ffmpeg.closeWriteChannel();
    if (!ffmpeg.waitForFinished(-1) || ffmpeg.exitStatus() != QProcess::NormalExit ||
        ffmpeg.exitCode() != 0)
        throw std::runtime_error("ffmpeg could not write " + file.string());
}

bool clips(Sound::Frame frame)
{
    return std::abs(frame.left) > 1 || std::abs(frame.right) > 1;
}

} // namespace

void writeMp3(const Sound& sound, const std::filesystem::path& file)
{
    const auto frames = sound.frames();
    if (std::ranges::any_of(frames, clips))
        throw std::runtime_error(file.string() + " would clip");

    // The Xing header records the encoder's delay and padding for the decoder to trim.
    runFfmpeg(
        QString("-f f64le -ar %1 -ac 2 -i - -c:a libmp3lame -b:a 96k -write_xing 1")
            .arg(kSampleRate),
        file,
        QByteArray(reinterpret_cast<const char*>(frames.data()), qsizetype(frames.size_bytes())));
}

void writeSampleMovie(const std::filesystem::path& file)
{
    // The word movies' codecs, so that playing it readies the decoders that they need.
    runFfmpeg("-f lavfi -i color=color=0xCDEBFA:size=160x90:rate=15:duration=1 "
              "-f lavfi -i sine=frequency=440:duration=1 "
              "-af volume=0.1,afade=d=0.3,afade=out:st=0.7:d=0.3 "
              "-c:v libx264 -profile:v baseline -pix_fmt yuv420p -c:a aac -b:a 24k",
              file);
}

} // namespace pelinor::soundgen
