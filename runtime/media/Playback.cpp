#include "runtime/media/Playback.h"

#include "runtime/Runtime.h"
#include "runtime/core/Workers.h"
#include "runtime/device/Files.h"
#include "runtime/media/Codecs.h"
#include "runtime/media/Mixer.h"
#include "runtime/net/Http.h"

#include <QHash>
#include <QUrl>

namespace pelinor {
namespace {

constexpr double kMusicAheadSeconds = 1.5;
constexpr double kLongestSoundSeconds = 60;

QHash<QString, Samples> decodedEffects;

QString pathOf(const QString& source)
{
    const QUrl url(source);
    return url.isLocalFile() ? url.toLocalFile() : ":/" + source;
}

} // namespace

class Playback::Mp3 {
public:
    explicit Mp3(QByteArray bytes) : bytes_(std::move(bytes)) {}

    // The next `seconds` of sound, or less at the file's end; after that it starts again.
    Samples next(double seconds)
    {
        const bool isFromStart = !demuxer_;
        if (isFromStart) {
            demuxer_ = codecs().demux(streamOf(bytes_), "mp3");
            decoder_ = codecs().makeDecoder(0);
        }
        Decoded decoded;
        decoded.sound.reserve(kSampleRate * kChannels / 3);
        while (demuxer_ && double(decoded.sound.size()) < seconds * kSampleRate * kChannels) {
            if (const auto packet = demuxer_->next()) {
                decoder_->decode(*packet, decoded);
            } else {
                decoder_->drain(decoded);
                demuxer_.reset();
            }
        }
        if (decoded.sound.empty() && !isFromStart)
            return next(seconds);
        return std::make_shared<std::vector<float>>(std::move(decoded.sound));
    }

private:
    QByteArray bytes_;
    std::unique_ptr<Demuxer> demuxer_;
    std::unique_ptr<Decoder> decoder_;
};

Playback::Playback(Kind kind, const QString& source, double volume)
    : source_(source), voice_(mixer().addVoice(source))
{
    setVolume(volume);
    voice_->onPlayed = [this] {
        if (music_)
            decodeAhead();
        else if (voice_->hasEnded())
            end(COMPLETE);
    };

    const auto onBytes = [this, kind](const std::optional<QByteArray>& bytes) {
        if (bytes)
            load(kind, *bytes);
        else
            end(LOAD_FAILED);
    };
    if (kind == Remote)
        http().get(*this, source, onBytes);
    else if (const Samples decoded = decodedEffects.value(source); decoded && kind == Effect)
        after(0s, [this, decoded] { playWhole(decoded); });
    else
        files::read(*this, pathOf(source), onBytes);
}

Playback::~Playback() = default;

void Playback::onDestroy()
{
    voice_->onPlayed = nullptr;
    voice_.reset();
}

void Playback::setVolume(double volume)
{
    if (voice_)
        voice_->volume = float(std::clamp(volume, 0., 1.));
}

void Playback::setPaused(bool paused)
{
    if (voice_)
        voice_->paused = paused;
}

void Playback::load(Kind kind, const QByteArray& bytes)
{
    if (kind == Music) {
        music_ = std::make_shared<Mp3>(bytes);
        return decodeAhead();
    }
    const auto decode = [bytes] { return Mp3(bytes).next(kLongestSoundSeconds); };
    workers().run(*this, Workers::Parallel, decode, [this, kind](const Samples& samples) {
        if (kind == Effect)
            decodedEffects.insert(source_, samples);
        playWhole(samples);
    });
}

void Playback::playWhole(const Samples& samples)
{
    if (samples->empty())
        return end(UNPLAYABLE);
    voice_->enqueue(samples);
    voice_->close();
    dispatch(LOADED);
}

void Playback::decodeAhead()
{
    if (decoding_.isActive() || voice_->queuedSeconds() > kMusicAheadSeconds)
        return;
    const auto decode = [music = music_] { return music->next(0.25); };
    decoding_ = workers().run(*this, Workers::Parallel, decode, [this](const Samples& samples) {
        if (samples->empty())
            end(UNPLAYABLE);
        else
            voice_->enqueue(samples);
    });
}

void Playback::end(Event<> event)
{
    destroy();
    dispatch(event);
}

} // namespace pelinor
