#include "api/Hasher.h"

#include "store/Accounts.h"

#include <QElapsedTimer>

#include <algorithm>

#include <sys/resource.h>
#include <unistd.h>

namespace pelinor::service {
namespace {

using namespace std::chrono_literals;

constexpr int kNiceness = 10;
constexpr Hasher::Duration kFirstGuess = 100ms; // Of a hash's time, till one has been made.
// Owners whose last hash is remembered. A flood of more IDs than this is told apart by the order
// in which its hashes came.
constexpr qsizetype kOwnersRemembered = 10'000;

} // namespace

// A core or more stays free for the requests, even while a flood of logins is hashed.
Hasher::Hasher(const HashingLimits& limits)
    : threads_(limits.threads > 0 ? limits.threads
                                  : std::clamp(QThread::idealThreadCount() / 2, 1, 4)),
      mostQueued_(qsizetype(threads_) * limits.queuedPerThread), typicalHash_(kFirstGuess)
{
    pool_.setMaxThreadCount(threads_);
}

Hasher::~Hasher()
{
    pool_.waitForDone();
}

void Hasher::hash(const QByteArray& digest, const QByteArray& salt, Rank rank, const QString& whose,
                  std::function<void(const QByteArray&)> done,
                  std::function<void(Duration)> turnedAway)
{
    Job job{digest, salt, whose, std::move(done), std::move(turnedAway)};
    Queue& queue = queues_[size_t(rank)];
    // The newer takes the place of the one waiting, whose sender has most likely given up on it.
    if (const auto waiting = queue.placeOf.constFind(whose); waiting != queue.placeOf.cend()) {
        const Job replaced = std::exchange(queue.jobs.at(*waiting), std::move(job));
        replaced.turnedAway(backlog());
        return;
    }
    const Place place{lastBegun_.value(whose), ++arrived_};
    if (running_ >= threads_ && queued() >= mostQueued_) {
        // The hash that would go last makes room, if this one goes before it; else this one goes.
        const auto lowest =
            std::ranges::find_if(queues_, [](const Queue& each) { return !each.jobs.empty(); });
        const auto lowestRank = lowest - queues_.begin();
        if (lowest == queues_.end() || lowestRank > int(rank) ||
            (lowestRank == int(rank) && std::prev(lowest->jobs.end())->first < place)) {
            job.turnedAway(backlog());
            return;
        }
        const auto last = std::prev(lowest->jobs.end());
        const Job pushedOut = std::move(last->second);
        lowest->placeOf.remove(pushedOut.whose);
        lowest->jobs.erase(last);
        pushedOut.turnedAway(backlog());
    }
    queue.placeOf.insert(whose, place);
    queue.jobs.emplace(place, std::move(job));
    startNext();
}

void Hasher::startNext()
{
    while (running_ < threads_) {
        const auto next = std::ranges::find_if(queues_.rbegin(), queues_.rend(),
                                               [](const auto& each) { return !each.jobs.empty(); });
        if (next == queues_.rend())
            return;
        const auto first = next->jobs.begin();
        Job job = std::move(first->second);
        next->placeOf.remove(job.whose);
        next->jobs.erase(first);
        noteBegun(job.whose);
        ++running_;
        pool_.start([this, job = std::move(job)]() mutable {
            // On a busy computer the request thread still comes first. Linux sets this per thread.
            setpriority(PRIO_PROCESS, id_t(gettid()), kNiceness);
            QElapsedTimer clock;
            clock.start();
            const QByteArray hash = Accounts::hash(job.digest, job.salt);
            const Duration took = std::chrono::nanoseconds(clock.nsecsElapsed());
            // Moved, so that the job and what it holds go on this object's thread, never on this
            // one.
            QMetaObject::invokeMethod(
                this, [this, job = std::move(job), hash, took] { finish(job, hash, took); },
                Qt::QueuedConnection);
        });
    }
}

// An owner forgotten counts as never hashed, as the longest ago nearly were.
void Hasher::noteBegun(const QString& whose)
{
    lastBegun_.insert(whose, ++begun_);
    if (lastBegun_.size() > kOwnersRemembered) {
        const quint64 newestDropped = begun_ - kOwnersRemembered / 2;
        lastBegun_.removeIf(
            [newestDropped](const auto& owner) { return owner.value() <= newestDropped; });
    }
}

void Hasher::finish(const Job& job, const QByteArray& hash, Duration took)
{
    --running_;
    typicalHash_ = (3 * typicalHash_ + took) / 4;
    startNext();
    job.done(hash);
}

qsizetype Hasher::queued() const
{
    qsizetype count = 0;
    for (const Queue& queue : queues_)
        count += qsizetype(queue.jobs.size());
    return count;
}

Hasher::Duration Hasher::backlog() const
{
    return typicalHash_ * ((queued() + running_ + threads_ - 1) / threads_);
}

} // namespace pelinor::service
