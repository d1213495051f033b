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

void Hasher::hash(const QByteArray& digest, const QByteArray& salt, Rank rank,
                  std::function<void(const QByteArray&)> done,
                  std::function<void(Duration)> turnedAway)
{
    Job job{digest, salt, std::move(done), std::move(turnedAway)};
    if (running_ >= threads_ && queued() >= mostQueued_) {
        // The latest of the lowest rank below this one makes room, else this one goes.
        const auto lower = std::ranges::find_if(queues_.begin(), queues_.begin() + int(rank),
                                                [](const auto& queue) { return !queue.empty(); });
        if (lower == queues_.begin() + int(rank)) {
            job.turnedAway(backlog());
            return;
        }
        const Job pushedOut = std::move(lower->back());
        lower->pop_back();
        pushedOut.turnedAway(backlog());
    }
    queues_[size_t(rank)].push_back(std::move(job));
    startNext();
}

void Hasher::startNext()
{
    while (running_ < threads_) {
        const auto next = std::ranges::find_if(queues_.rbegin(), queues_.rend(),
                                               [](const auto& queue) { return !queue.empty(); });
        if (next == queues_.rend())
            return;
        ++running_;
        pool_.start([this, job = std::move(next->front())]() mutable {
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
        next->pop_front();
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
    for (const auto& queue : queues_)
        count += qsizetype(queue.size());
    return count;
}

Hasher::Duration Hasher::backlog() const
{
    return typicalHash_ * ((queued() + running_ + threads_ - 1) / threads_);
}

} // namespace pelinor::service
