#include "support/StandIns.h"

#include <latch>

namespace pelinor::harness {

void FakeKeyring::read(Object& owner, const QString& key, std::function<void(QString)> done)
{
    owner.after(readDelay, [done = std::move(done), secret = entries.value(key)] { done(secret); });
}

FakeDevice::FakeDevice()
{
    // What the app moves to the trash must not end up in the developer's own.
    qputenv("XDG_DATA_HOME", home_.path().toUtf8());
}

void FakeDevice::requestStoragePermission(Object& owner, std::function<void(bool)> done)
{
    owner.after(0s, [this, done = std::move(done)] { done(permission != Refused); });
}

class FakeMovieServer::StallingStream final : public ByteStream {
public:
    StallingStream(FakeMovieServer& server, QByteArray movie, std::stop_token stop)
        : server_(server), movie_(std::move(movie)),
          stallAt_(qsizetype(double(movie_.size()) * server.share)), stop_(std::move(stop))
    {
    }

    int read(std::span<unsigned char> buffer) override
    {
        if (position_ == stallAt_ && !std::exchange(hasStalled_, true) &&
            !server_.waitUntilBack(stop_))
            return 0;
        const qsizetype end = position_ < stallAt_ ? stallAt_ : movie_.size();
        const qsizetype count = std::min<qsizetype>(std::ssize(buffer), end - position_);
        std::copy_n(movie_.constData() + position_, count, buffer.begin());
        position_ += count;
        return int(count);
    }

private:
    FakeMovieServer& server_;
    QByteArray movie_;
    qsizetype stallAt_;
    std::stop_token stop_;
    qsizetype position_ = 0;
    bool hasStalled_ = false;
};

MovieConnection FakeMovieServer::connect(const MovieAddress& address, std::stop_token stop)
{
    bool isBackNow = false;
    {
        const std::scoped_lock lock(mutex_);
        requested_ << address.name;
        isBackNow = isBack();
    }
    QByteArray movie = flv;
    switch (address.name.contains("missing") ? Missing : behaviour.load()) {
    case Missing:
        return {MovieConnection::NotFound};
    case Silent: {
        std::latch stopped(1);
        ++silent_;
        const std::stop_callback onStop(stop, [&] {
            --silent_;
            stopped.count_down();
        });
        stopped.wait();
        [[fallthrough]];
    }
    case Unreachable:
        return {MovieConnection::Unreachable};
    case Away:
        if (!isBackNow)
            return {MovieConnection::Unreachable};
        break;
    case Stalls:
        if (!isBackNow)
            return {MovieConnection::Open,
                    std::make_unique<StallingStream>(*this, movie, std::move(stop))};
        break;
    case CutShort:
        movie.truncate(qsizetype(double(movie.size()) * share));
        break;
    case Garbled:
        for (qsizetype i = 400; i < movie.size(); i += 211)
            movie[i] = char(i);
        break;
    case Plays:
        break;
    }
    return {MovieConnection::Open, streamOf(movie)};
}

void FakeMovieServer::setBackAt(Time moment)
{
    const std::scoped_lock lock(mutex_);
    backAt_ = moment;
}

// Releases the stalled connections on the rig's thread, so that the rig sees them busy again
// before it looks.
void FakeMovieServer::passTime(Time now)
{
    const std::scoped_lock lock(mutex_);
    now_ = now;
    if (!isBack())
        return;
    for (Waiter* waiter : std::exchange(waiters_, {})) {
        waiter->isReleased = true;
        --silent_;
    }
    released_.notify_all();
}

bool FakeMovieServer::waitUntilBack(const std::stop_token& stop)
{
    Waiter waiter;
    {
        const std::scoped_lock lock(mutex_);
        if (isBack())
            return true;
        waiters_.push_back(&waiter);
        ++silent_;
    }
    // Made outside the lock, since a stop already requested runs it at once.
    const std::stop_callback onStop(stop, [this, &waiter] {
        const std::scoped_lock lock(mutex_);
        if (!std::exchange(waiter.isReleased, true)) {
            waiters_.remove(&waiter);
            --silent_;
        }
        released_.notify_all();
    });
    std::unique_lock lock(mutex_);
    released_.wait(lock, [&waiter] { return waiter.isReleased; });
    return !stop.stop_requested();
}

QStringList FakeMovieServer::requested() const
{
    const std::scoped_lock lock(mutex_);
    return requested_;
}

QByteArray fixture(const QString& path)
{
    QFile file(":/support/" + path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace pelinor::harness
