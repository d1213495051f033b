#include "runtime/media/MovieStream.h"

#include "runtime/Runtime.h"
#include "runtime/core/Workers.h"
#include "runtime/media/Mixer.h"
#include "runtime/net/Limits.h"
#include "runtime/time/Scheduler.h"

#include <QFile>

namespace pelinor {
namespace {

constexpr double kDecodeAheadSeconds = 0.3;
// The last packet of a whole movie begins a little before its duration is up.
constexpr double kEndSlackSeconds = 0.5;
constexpr int kPacketOverhead = 256;

MovieConnection openPackaged(const MovieAddress& address, std::stop_token)
{
    QFile file(":/" + address.name);
    if (!file.open(QIODevice::ReadOnly))
        return {MovieConnection::NotFound};
    return {MovieConnection::Open, streamOf(file.readAll())};
}

} // namespace

// One connection, shared with the thread that reads from it.
struct MovieStream::Download {
    struct News {
        std::optional<MovieConnection::Outcome> outcome;
        std::optional<double> duration;
        std::vector<Packet> packets;
    };

    // True when the largest movie taken has come, and no more is read.
    bool run(MovieConnection connection)
    {
        report([&] { news.outcome = connection.outcome; });
        if (connection.outcome != MovieConnection::Open)
            return false;
        const auto demuxer = codecs().demux(std::move(connection.flv), "flv");
        qint64 size = 0;
        for (; size < limits::kLargestMovie && !stop.stop_requested();) {
            auto packet = demuxer->next();
            if (!packet)
                break;
            size += packet->size + kPacketOverhead;
            report([&] {
                news.duration = demuxer->duration();
                news.packets.push_back(std::move(*packet));
            });
        }
        return size >= limits::kLargestMovie;
    }

    void report(const std::function<void()>& change)
    {
        const std::scoped_lock lock(mutex);
        change();
    }

    News take()
    {
        const std::scoped_lock lock(mutex);
        return {std::exchange(news.outcome, {}), news.duration, std::exchange(news.packets, {})};
    }

    std::stop_source stop;
    std::mutex mutex;
    News news;
};

// Used by one worker at a time.
struct MovieStream::Decoding {
    Decoded decode(const std::vector<Packet>& packets, bool isLast)
    {
        if (!decoder)
            decoder = codecs().makeDecoder(from);
        Decoded decoded;
        for (const Packet& packet : packets)
            decoder->decode(packet, decoded);
        if (isLast)
            decoder->drain(decoded);
        return decoded;
    }

    double from = 0;
    std::unique_ptr<Decoder> decoder;
};

MovieStream::MovieStream(const MovieAddress& address)
    : MovieStream(address, Runtime::current().platform().connectMovie)
{
}

MovieStream::MovieStream(const QString& packagedPath)
    : MovieStream({{}, packagedPath}, openPackaged)
{
}

MovieStream::MovieStream(const MovieAddress& address, MovieConnector connect)
    : address_(address), connect_(std::move(connect)), lastGain_(scheduler().now())
{
    this->connect();
    seek(0);
}

MovieStream::~MovieStream()
{
    download_->stop.request_stop();
}

void MovieStream::onDestroy()
{
    download_->stop.request_stop();
    voice_.reset();
}

// A server sends a movie from its start on each connection, and the same way each time.
void MovieStream::connect()
{
    step_ = Step::Connecting;
    download_ = std::make_shared<Download>();
    replayed_ = packets_.size();
    heardAt_ = scheduler().now();
    const auto work = [download = download_, address = address_, connect = connect_] {
        return download->run(connect(address, download->stop.get_token()));
    };
    workers().run(*this, Workers::Blocking, work, [this](bool isFull) { onConnectionEnd(isFull); });
    watchForStall();
}

// Also while the movie is paused, so that what it waits for keeps coming.
void MovieStream::watchForStall()
{
    watch_ = every(1s, [this] {
        takeNews();
        if (scheduler().now() - heardAt_ >= limits::kLongestMovieSilence)
            download_->stop.request_stop(); // Its end brings the next connection.
    });
}

// Runs as each connection ends, whether the movie is paused or not, so that a break is mended
// before the learner plays on to it.
void MovieStream::onConnectionEnd(bool isFull)
{
    watch_.cancel();
    takeNews();
    if (isDestroyed() || step_ == Step::Missing)
        return;
    if (isFull || isWhole()) {
        step_ = Step::Ended;
    } else {
        step_ = Step::Resting;
        again_ = after(rest(), [this] { connect(); });
    }
    wake();
}

// What the latest connection has brought. The one place where the server's answers become events:
// the first answer is CONNECTED, and one that says the movie is missing is NOT_FOUND as well. A
// refusal, a dropped connection or a silence tells nothing: the next connection is only made.
void MovieStream::takeNews()
{
    Download::News news = download_->take();
    const size_t passedOver = std::min(replayed_, news.packets.size());
    replayed_ -= passedOver;
    if (!news.packets.empty())
        heardAt_ = scheduler().now();
    if (news.packets.size() > passedOver)
        lastGain_ = scheduler().now();
    std::move(news.packets.begin() + qsizetype(passedOver), news.packets.end(),
              std::back_inserter(packets_));
    if (news.duration)
        duration_ = news.duration;

    if (!news.outcome || *news.outcome == MovieConnection::Unreachable)
        return;
    if (!std::exchange(isAnswered_, true))
        dispatch(CONNECTED);
    if (*news.outcome == MovieConnection::NotFound) {
        step_ = Step::Missing;
        stopWith(NOT_FOUND);
    }
}

// A second at first; the tries are spaced out once no more of the movie has come for a while.
Duration MovieStream::rest() const
{
    constexpr Duration kRest = 1s;
    constexpr Duration kLongRest = 3s;
    constexpr Duration kLongAbsence = 1min;
    return scheduler().now() - lastGain_ < kLongAbsence ? kRest : kLongRest;
}

void MovieStream::pause()
{
    paused_ = true;
    if (voice_)
        voice_->paused = true;
}

void MovieStream::resume()
{
    if (std::exchange(paused_, false))
        lastTick_ = scheduler().now();
    wake();
}

void MovieStream::setVolume(double volume)
{
    volume_ = volume;
    if (voice_)
        voice_->volume = float(volume);
}

void MovieStream::seek(double seconds)
{
    time_ = std::max(0., std::min(seconds, duration_.value_or(seconds)));
    decodeJob_.cancel();
    decoding_ = std::make_shared<Decoding>();
    decoding_->from = time_;
    nextPacket_ = 0;
    for (size_t i = 0; time_ > 0 && i < packets_.size() && packets_[i].time < time_; ++i) {
        if (packets_[i].isKeyPicture)
            nextPacket_ = i;
    }
    decodedUpTo_ = time_;
    drained_ = false;
    pictureShown_ = false;
    pictures_.clear();
    voice_.reset();
    wake();
}

void MovieStream::wake()
{
    if (ticking_.isActive())
        return;
    lastTick_ = scheduler().now();
    ticking_ = eachFrame([this] { tick(); });
}

void MovieStream::tick()
{
    const Time now = scheduler().now();
    const double elapsed = Seconds(now - std::exchange(lastTick_, now)).count();
    takeNews();
    if (isDestroyed() || step_ == Step::Missing)
        return ticking_.cancel();
    if (!isAnswered_)
        return; // Nothing to play yet: the news is looked at each frame until the server answers.

    if (!paused_)
        time_ = std::max(time_, std::min(time_ + elapsed, drained_ ? endTime() : decodedUpTo_));
    if (voice_)
        voice_->paused = paused_;
    decodeAhead();
    showDuePicture();

    if (isDestroyed())
        return;
    if (paused_ && (pictureShown_ || drained_))
        ticking_.cancel();
    else if (drained_ && time_ >= endTime())
        stopWith(isWhole() ? COMPLETE : BROKEN);
}

void MovieStream::decodeAhead()
{
    if (decodeJob_.isActive() || drained_)
        return;
    std::vector<Packet> batch;
    double upTo = decodedUpTo_;
    // The limit bounds the memory taken by a movie whose times are nonsense.
    constexpr size_t kMostAtOnce = 32;
    while (nextPacket_ < packets_.size() && batch.size() + pictures_.size() < kMostAtOnce &&
           (upTo < time_ + kDecodeAheadSeconds || (!pictureShown_ && paused_ && batch.empty()))) {
        batch.push_back(packets_[nextPacket_++]);
        upTo = std::max(upTo, batch.back().time);
    }
    const bool isLast = step_ == Step::Ended && nextPacket_ == packets_.size();
    if (batch.empty() && !isLast)
        return;

    const auto decode = [decoding = decoding_, batch, isLast] {
        return decoding->decode(batch, isLast);
    };
    decodeJob_ = workers().run(*this, Workers::Parallel, decode, [=, this](Decoded done) {
        std::ranges::move(done.pictures, std::back_inserter(pictures_));
        if (!voice_) {
            voice_ = mixer().addVoice(address_.name);
            voice_->paused = true; // Until the next tick, which starts the time too.
            voice_->volume = float(volume_);
        }
        voice_->enqueue(std::make_shared<std::vector<float>>(std::move(done.sound)));
        decodedUpTo_ = upTo;
        drained_ = isLast;
    });
}

void MovieStream::showDuePicture()
{
    std::optional<QImage> due;
    while (!pictures_.empty() && (pictures_.front().time <= time_ || (!pictureShown_ && !due))) {
        due = std::move(pictures_.front().image);
        pictures_.pop_front();
    }
    if (due) {
        pictureShown_ = true;
        dispatch(PICTURE, *due);
    }
}

bool MovieStream::isWhole() const
{
    return !packets_.empty() && packets_.back().time >= duration_.value_or(0) - kEndSlackSeconds;
}

double MovieStream::endTime() const
{
    return isWhole() ? duration_.value_or(decodedUpTo_) : decodedUpTo_;
}

void MovieStream::stopWith(Event<> event)
{
    ticking_.cancel();
    pause();
    dispatch(event);
}

} // namespace pelinor
