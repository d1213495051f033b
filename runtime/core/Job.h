// Something that will run later (a listener, timer, tween or load), and a handle to call it off.
#pragma once

#include <memory>
#include <utility>

namespace pelinor {

class Job {
public:
    Job() = default;
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;
    virtual ~Job() = default;

    bool isActive() const { return active_; }

    void cancel()
    {
        if (std::exchange(active_, false))
            onCancel();
    }

protected:
    virtual void onCancel() {}

private:
    bool active_ = true;
};

// Dropping a handle does not cancel its job: only cancel() and the owner's end do.
class Handle {
public:
    Handle() = default;
    explicit Handle(std::weak_ptr<Job> job) : job_(std::move(job)) {}

    bool isActive() const
    {
        const auto job = job_.lock();
        return job && job->isActive();
    }

    void cancel() const
    {
        if (const auto job = job_.lock())
            job->cancel();
    }

private:
    std::weak_ptr<Job> job_;
};

} // namespace pelinor
