/*
 * Records one word by feeding raw frames to an ffmpeg process, which also synthesises the speech
 * and writes two MP3 files and the movie in one run. recordWord draws the frames from a Scene and
 * sends them over standard input, while the filter graph places both spoken parts at the times
 * that movieTiming gives. Each call has its own Scene and process, so words can be recorded side
 * by side.
 */
#include "media/Recorder.h"

#include "ChildProcess.h"
#include "Failure.h"
#include "Files.h"
#include "media/MediaPaths.h"
#include "media/Scene.h"

#include <QFileInfo>

namespace pelinor::service {
namespace {

constexpr int kFrameRate = 25;
constexpr int kNoTimeLimit = -1;

// With several outputs, ffmpeg 5 hands an encoder frames of any size unless they are cut for it.
constexpr auto kMp3Frames = "asetnsamples=1152";
constexpr auto kAacFrames = "asetnsamples=1024";

// A filter chain that says the text loudly, without silence before it.
QString speech(QString text, const char* voice)
{
    // The text is unescaped twice: as part of the graph, and then as an option's value.
    for (const QString special : {R"(\':)", R"(\'[],;)"}) {
        // The backslash leads each set, or it would double the ones just added. A quote becomes \'
        // and then \\\', a colon \: and then \\:.
        for (const QChar character : special)
            text.replace(character, QString('\\') + character);
    }
    return QString("flite=voice=%1:text=%2,"
                   "silenceremove=start_periods=1:start_threshold=-50dB:start_silence=0.03,"
                   "aresample=44100,volume=2,alimiter=limit=0.85:level=false")
        .arg(voice, text);
}

QString soundTrack(const Word& word, const MovieTiming& timing)
{
    // Each voice is split, one copy for its own MP3 and one for the movie. With the word due at
    // 2.8 seconds, the sentence is delayed by 500 ms and padded to 2.8 seconds. Padding cuts
    // nothing, so the word is on time as long as the spoken sentence fits the estimate.
    return QStringList{
        speech(word.english.text(), "rms") + ",asplit[first][alone1];[alone1]" + kMp3Frames +
            "[sentence]",
        speech(word.expression + '.', "slt") + ",asplit[second][alone2];[alone2]" + kMp3Frames +
            "[word]",
        QString("[first]adelay=%1,apad=whole_dur=%2[opening]")
            .arg(qRound(1000 * timing.sentenceStart.count()))
            .arg(timing.wordStart.count()),
        QString("[opening][second]concat=v=0:a=1,apad=whole_dur=%1,%2[track]")
            .arg(timing.length.count())
            .arg(kAacFrames),
    }
        .join(';');
}

QStringList ffmpegArguments(const Word& word, const MovieTiming& timing, const QString& folder)
{
    // Splits at spaces, so paths and the filter graph are appended on their own. ffmpeg applies
    // output options to the next file named, which fixes the order below.
    const auto options = [](const QString& line) { return line.split(' '); };
    // In little-endian memory a 32-bit QImage lies as bgr0, with its fourth byte ignored.
    const QString frames = QString("-f rawvideo -pix_fmt bgr0 -s %1x%2 -r %3 -i -")
                               .arg(Scene::kSize.width())
                               .arg(Scene::kSize.height())
                               .arg(kFrameRate);
    // One thread each, since many words are recorded at once.
    return options("-v error -y -filter_threads 1 -filter_complex_threads 1 " + frames)
           << "-filter_complex" << soundTrack(word, timing) << options("-map [word] -b:a 96k")
           << folder + paths::wordSound(word) << options("-map [sentence] -b:a 96k")
           << folder + paths::sentenceSound(word)
           << options("-map 0:v -c:v libx264 -threads 1 -preset superfast -crf 21 -bf 0 -g 50")
           << options("-sws_flags bilinear -pix_fmt yuv420p -colorspace smpte170m")
           << options("-map [track] -c:a aac -aac_coder fast -b:a 96k -movflags +faststart")
           << folder + paths::movie(word);
}

} // namespace

void recordWord(const Word& word, const QString& mediaFolder)
{
    const QString folder = QFileInfo(mediaFolder).absoluteFilePath();
    makeFolder(QFileInfo(folder + paths::movie(word)).path());
    const Scene scene(word);
    const MovieTiming timing = movieTiming(word);

    QProcess ffmpeg;
    startChild(ffmpeg, "ffmpeg", ffmpegArguments(word, timing, folder));
    const int frames = qRound(timing.length.count() * kFrameRate);
    for (int index = 0; index < frames && ffmpeg.state() == QProcess::Running; ++index) {
        const QImage frame = scene.frame(Seconds(index) / kFrameRate);
        ffmpeg.write(reinterpret_cast<const char*>(frame.constBits()), frame.sizeInBytes());
        // A frame takes about 2.9 MB, so each is handed over before the next is drawn, or they
        // would pile up in memory. The wait fails once ffmpeg is gone, which ends this loop and
        // then the outer one.
        while (ffmpeg.bytesToWrite() > 0 && ffmpeg.waitForBytesWritten(kNoTimeLimit)) {
        }
    }
    // The end of input lets ffmpeg finish its files; without it both sides would wait for each
    // other.
    ffmpeg.closeWriteChannel();
    ffmpeg.waitForFinished(kNoTimeLimit);
    if (ffmpeg.exitStatus() != QProcess::NormalExit || ffmpeg.exitCode() != 0)
        throw Failure(QString("ffmpeg could not record \"%1\":\n%2")
                          .arg(word.expression, ffmpeg.readAllStandardError()));
}

} // namespace pelinor::service
