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

MovieConnection FakeMovieServer::connect(const MovieAddress& address, std::stop_token stop)
{
    {
        const std::scoped_lock lock(mutex_);
        requested_ << address.name;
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
    case CutShort:
        movie.truncate(movie.size() / 2);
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
