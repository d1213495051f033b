/*
 * Turns an MP3's bytes into samples on workers and queues them on a mixer voice, by one of three
 * paths. An effect is decoded whole and kept by its source for later playings. Music is decoded in
 * short steps, prompted by the voice's `onPlayed`. A remote file is decoded again from its start
 * as more of it comes, and just the new tail is queued. For the last two, `decoding_` allows one
 * job at a time, so queued sound stays in order. A finished or failed playing goes through end().
 */
#include "runtime/media/Playback.h"

#include "runtime/Runtime.h"
#include "runtime/core/Workers.h"
#include "runtime/device/Files.h"
#include "runtime/media/Codecs.h"
#include "runtime/media/Mixer.h"
#include "runtime/net/Http.h"
#include "runtime/net/Limits.h"

#include <QHash>
#include <QUrl>

namespace pelinor {
namespace {

// A step begun with 1.4 seconds queued brings the queue to about 1.65 at most; the next then waits
// until it has sunk to 1.5.
constexpr double kMusicAheadSeconds = 1.5;

// A file that decoded to nothing is kept too, as an empty vector and not a null pointer, so its
// next playing ends as UNPLAYABLE without a read.
QHash<QString, Samples> decodedEffects;

QString pathOf(const QString& source)
{
    // Anything but a `file:` address is taken as a Qt resource: "a/b.mp3" becomes ":/a/b.mp3".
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
            // Both are made anew for each pass, for a drained decoder takes no more packets.
            demuxer_ = codecs().demux(streamOf(bytes_), "mp3");
            decoder_ = codecs().makeDecoder(0);
        }
        Decoded decoded;
        // Room for 29400 floats: a step of 0.25 seconds needs 22050, and its last packet may run
        // over.
        decoded.sound.reserve(kSampleRate * kChannels / 3);
        while (demuxer_ && double(decoded.sound.size()) < seconds * kSampleRate * kChannels) {
            if (const auto packet = demuxer_->next()) {
                decoder_->decode(*packet, decoded);
            } else {
                decoder_->drain(decoded);
                demuxer_.reset();
            }
        }
        // The step before stopped right at the file's end, so this one starts again at once. A
        // pass from the start is not repeated, or a file without sound would recurse for ever.
        if (decoded.sound.empty() && !isFromStart)
            return next(seconds);
        return std::make_shared<std::vector<float>>(std::move(decoded.sound));
    }

    // All the sound of a file that may still be coming. Of a part, the sound of its last packet
    // is left out, for that packet may be cut short; a part decodes as the same start of the
    // whole.
    static Samples decodeStart(const QByteArray& bytes, bool isWhole)
    {
        const auto demuxer = codecs().demux(streamOf(bytes), "mp3");
        const auto decoder = codecs().makeDecoder(0);
        Decoded decoded;
        size_t beforeLast = 0;
        constexpr double kMost = limits::kLongestSoundSeconds * kSampleRate * kChannels;
        while (const auto packet = demuxer->next()) {
            beforeLast = decoded.sound.size();
            decoder->decode(*packet, decoded);
            if (double(decoded.sound.size()) > kMost)
                break;
        }
        if (isWhole)
            decoder->drain(decoded);
        else
            decoded.sound.resize(beforeLast);
        decoded.sound.resize(std::min(decoded.sound.size(), size_t(kMost)));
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
    // Music never closes its voice, so it has no end to look for. A remote voice that runs dry
    // while its file is still coming is not closed either, and so lives on.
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
    // Even a cached effect starts through `after(0s)` and not in the constructor, so that the
    // caller can listen for LOADED first.
    if (kind == Remote) {
        HttpOptions streaming;
        streaming.onReceived = [this](const QByteArray& received) {
            received_ = received;
            decodeReceived();
        };
        http().get(*this, source, onBytes, std::move(streaming));
    } else if (const Samples decoded = decodedEffects.value(source); decoded && kind == Effect)
        after(0s, [this, decoded] { playWhole(decoded); });
    else
        files::read(*this, pathOf(source), onBytes);
}

Playback::~Playback() = default;

void Playback::onDestroy()
{
    // The callback holds a bare `this`, and the voice is shared, so it may outlive this object.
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
    if (kind == Remote) {
        // If a part is being decoded now, decodeReceived() returns at once, and that job's `take`
        // starts the round for the whole.
        received_ = bytes;
        isReceived_ = true;
        return decodeReceived();
    }
    const auto decode = [bytes] { return Mp3(bytes).next(limits::kLongestSoundSeconds); };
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
    // The job has its own share of the Mp3, which therefore lasts through a step even if this
    // object goes.
    const auto decode = [music = music_] { return music->next(0.25); };
    decoding_ = workers().run(*this, Workers::Parallel, decode, [this](const Samples& samples) {
        if (samples->empty())
            end(UNPLAYABLE);
        else
            voice_->enqueue(samples);
    });
}

// One decoding at a time; when it is done, the newest part, or the whole, is decoded in turn.
void Playback::decodeReceived()
{
    if (decoding_.isActive())
        return;
    // What this round covers; the members may change while it runs, and `take` compares them with
    // these.
    const qsizetype decodedSize = received_.size();
    const bool isWhole = isReceived_;
    const auto decode = [bytes = received_, isWhole] { return Mp3::decodeStart(bytes, isWhole); };
    const auto take = [this, decodedSize, isWhole](const Samples& samples) {
        // If the last round gave 40000 floats and this one gives 60000, the last 20000 are queued.
        if (samples->size() > enqueuedSamples_) {
            voice_->enqueue(std::make_shared<std::vector<float>>(
                samples->begin() + qsizetype(enqueuedSamples_), samples->end()));
            enqueuedSamples_ = samples->size();
        }
        if (!isWhole) {
            // `isReceived_` counts by itself: the last part may have held every byte already, yet
            // the whole must still be decoded to get its last packet and close the voice.
            if (isReceived_ || received_.size() > decodedSize)
                decodeReceived();
            return;
        }
        if (enqueuedSamples_ == 0)
            return end(UNPLAYABLE);
        voice_->close();
        dispatch(LOADED);
    };
    decoding_ = workers().run(*this, Workers::Parallel, decode, take);
}

void Playback::end(Event<> event)
{
    destroy();
    dispatch(event);
}

} // namespace pelinor
