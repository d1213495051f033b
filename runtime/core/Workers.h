// Runs slow work (decoding, disk) off the app's thread and reports the result back on it.
#pragma once

#include "runtime/core/Arrivals.h"
#include "runtime/core/Object.h"

#include <QObject>
#include <QThreadPool>

#include <array>
#include <atomic>

namespace pelinor {

// Held while another thread is at work for the app. A stepped clock waits for the
// count to fall before it moves, so that tests never race against threads.
class PendingWork {
public:
    PendingWork() { ++count_; }
    PendingWork(const PendingWork& other) : held_(other.held_) { count_ += held_; }
    PendingWork(PendingWork&& other) noexcept : held_(std::exchange(other.held_, false)) {}
    PendingWork& operator=(PendingWork) = delete;
    ~PendingWork() { count_ -= held_; }

    static int count() { return count_; }

private:
    static inline std::atomic<int> count_ = 0;
    bool held_ = true;
};

class Workers {
public:
    enum Lane {
        Parallel,
        InOrder, // One job at a time, in the order given.
        Blocking // For work that mostly waits; never queued behind other work.
    };

    explicit Workers(Arrivals& arrivals);
    // Waits for the work already given, so that a save always finishes.
    ~Workers();

    // `work` always runs to its end; `done` gets its result unless the job was cancelled.
    template <class Work, class Done>
    Handle run(Object& owner, Lane lane, Work work, Done done)
    {
        auto job = std::make_shared<Job>();
        const Handle handle = owner.own(job);
        const Arrivals::Ticket ticket = arrivals_.ticket();
        pool(lane).start([this, job, ticket, work = std::move(work), done = std::move(done),
                          pending = PendingWork()]() mutable {
            post([this, job, ticket, done = std::move(done), result = work(),
                  pending = std::move(pending)]() mutable {
                arrivals_.deliver(
                    ticket, [job, done = std::move(done), result = std::move(result)]() mutable {
                        if (!job->isActive())
                            return;
                        job->cancel();
                        done(std::move(result));
                    });
            });
        });
        return handle;
    }

    // Runs `callback` on the app's thread in a later turn. May be called from any thread.
    void post(std::function<void()> callback);

private:
    QThreadPool& pool(Lane lane) { return pools_.at(lane); }

    Arrivals& arrivals_;
    QObject appThread_;
    std::array<QThreadPool, 3> pools_;
};

} // namespace pelinor
