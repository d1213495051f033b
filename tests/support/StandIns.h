// What stands in for the clock, the device and the streaming server in tests and in the gallery.
#pragma once

#include "runtime/device/Device.h"
#include "runtime/media/MovieConnection.h"
#include "runtime/time/Clock.h"

#include <QHash>
#include <QTemporaryDir>

#include <atomic>
#include <condition_variable>
#include <list>
#include <mutex>

namespace pelinor::harness {

// A file of tests/support, such as "media/word.mp3". Empty if there is none.
QByteArray fixture(const QString& path);

class SteppedClock final : public Clock {
public:
    Time now() const override { return moment; }
    void setAlarm(std::optional<Time> next) override { alarm = next; }

    Time moment{};
    std::optional<Time> alarm;
};

class FakeKeyring final : public CredentialStore {
public:
    void read(Object& owner, const QString& key, std::function<void(QString)> done) override;
    void write(const QString& key, const QString& secret) override { entries[key] = secret; }
    void remove(const QString& key) override { entries.remove(key); }

    QHash<QString, QString> entries;
    Duration readDelay = 0s;
};

class FakePlane final : public VideoPlane {
public:
    void setViewport(const QRect& rect) override { viewport = rect; }
    void show(const QImage&) override { ++picturesShown; }

    QRect viewport;
    int picturesShown = 0;
};

class FakeDevice final : public Device {
public:
    enum Permission { Granted, GrantedWhenAsked, Refused };

    FakeDevice();

    QString description() const override { return "Test OS 1.0"; }
    QString storageDirectory() const override { return home_.filePath("pelinor"); }
    bool hasStoragePermission() const override { return permission == Granted; }
    void requestStoragePermission(Object& owner, std::function<void(bool)> done) override;
    CredentialStore& credentials() override { return keyring; }
    VideoPlane* videoPlane() override { return plane ? &*plane : nullptr; }
    void keepAwake() override { isKeptAwake = true; }
    void exit() override { hasExited = true; }

    Permission permission = Granted;
    FakeKeyring keyring;
    std::optional<FakePlane> plane;
    QStringList openedUrls;
    bool isKeptAwake = false;
    bool hasExited = false;

private:
    void launch(const QUrl& url) override { openedUrls << url.toString(); }

    QTemporaryDir home_;
};

// Serves the same three-second movie under every name, unless the name contains "missing".
// Its time is the rig's clock, which the rig passes on as it moves.
class FakeMovieServer {
public:
    enum Behaviour {
        Plays,
        Missing,
        Unreachable,
        Silent,
        CutShort, // Breaks off after the first `share` of the movie.
        Garbled,
        Stalls, // Sends the first `share`, then nothing more until `backAt`, then the rest.
        Away,   // Refuses every connection until `backAt`, and plays after.
    };

    MovieConnection connect(const MovieAddress& address, std::stop_token stop);
    QStringList requested() const;
    // The connections that wait for a stop or for the clock, which the rig does not wait for.
    int silentConnections() const { return silent_; }

    void setBackAt(Time moment);
    void passTime(Time now);

    std::atomic<Behaviour> behaviour = Plays;
    std::atomic<double> share = 0.5;
    QByteArray flv = fixture("media/movie.flv"); // Replace it before anything plays.

private:
    class StallingStream;
    struct Waiter {
        bool isReleased = false;
    };

    bool isBack() const { return now_ >= backAt_; }
    // False if the stop came first.
    bool waitUntilBack(const std::stop_token& stop);

    mutable std::mutex mutex_;
    std::condition_variable released_;
    std::list<Waiter*> waiters_;
    QStringList requested_;
    std::atomic<int> silent_ = 0;
    Time now_{};
    Time backAt_{};
};

} // namespace pelinor::harness
