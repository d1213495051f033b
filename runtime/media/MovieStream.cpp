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
constexpr Duration kConnectionRetry = 1s;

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
        bool isFull = false; // The largest movie taken has come, and no more is read.
    };

    void run(MovieConnection connection)
    {
        report([&] { news.outcome = connection.outcome; });
        if (connection.outcome != MovieConnection::Open)
            return;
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
        report([&] { news.isFull = size >= limits::kLargestMovie; });
    }

    void report(const std::function<void()>& change)
    {
        const std::scoped_lock lock(mutex);
        change();
    }

    News take()
    {
        const std::scoped_lock lock(mutex);
        return {std::exchange(news.outcome, {}), news.duration, std::exchange(news.packets, {}),
                news.isFull};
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
    : address_(address), connect_(std::move(connect)), lastArrival_(scheduler().now())
{
    download();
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
void MovieStream::download()
{
    download_ = std::make_shared<Download>();
    replayed_ = packets_.size();
    const auto work = [download = download_, address = address_, connect = connect_] {
        download->run(connect(address, download->stop.get_token()));
        return true;
    };
    workers().run(*this, Workers::Blocking, work, [this](bool) { onDownloadEnd(); });
}

// Runs as each connection ends, whether the movie is paused or not, so that a break is mended
// before the learner plays on to it.
void MovieStream::onDownloadEnd()
{
    collectDownload();
    if (notFound_ || download_->news.isFull || isWhole())
        downloadEnded_ = true;
    else if (isSilent())
        giveUp();
    else
        again_ = after(kConnectionRetry, [this] { isSilent() ? giveUp() : download(); });
    wake();
}

bool MovieStream::isSilent() const
{
    return scheduler().now() - lastArrival_ >= limits::kLongestSilence;
}

void MovieStream::giveUp()
{
    download_->stop.request_stop();
    again_.cancel();
    downloadEnded_ = true;
    wake();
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
    collectDownload();
    if (!judgeDownload())
        return;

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

void MovieStream::collectDownload()
{
    Download::News news = download_->take();
    const size_t passedOver = std::min(replayed_, news.packets.size());
    replayed_ -= passedOver;
    if (news.packets.size() > passedOver)
        lastArrival_ = scheduler().now();
    std::move(news.packets.begin() + qsizetype(passedOver), news.packets.end(),
              std::back_inserter(packets_));
    if (news.duration)
        duration_ = news.duration;
    answered_ |= news.outcome && news.outcome != MovieConnection::Unreachable;
    notFound_ |= news.outcome == MovieConnection::NotFound;
    // A connection that stalls is closed; the next one is made once it has ended.
    if (!downloadEnded_ && isSilent())
        download_->stop.request_stop();
}

// False when there is nothing to play, yet or ever.
bool MovieStream::judgeDownload()
{
    if (answered_ && !std::exchange(connected_, true))
        dispatch(CONNECTED);
    else if (notFound_)
        stopWith(NOT_FOUND);
    else if (!connected_ && downloadEnded_)
        stopWith(CONNECTION_FAILED);
    else
        return connected_;
    return false;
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
    const bool isLast = downloadEnded_ && nextPacket_ == packets_.size();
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
