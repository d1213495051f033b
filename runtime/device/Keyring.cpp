/*
 * Runs keyring jobs on thread_ and brings a read's result back to the thread that built the
 * keyring. read(), write() and remove() each give start() a function that makes the job; start()
 * counts it, sees that the thread runs and calls the function there. The counter and closing_ are
 * shared by both threads, so that the last job can end the thread.
 */
#include "runtime/device/Keyring.h"

#include "runtime/core/Workers.h"

#include <qt6keychain/keychain.h>

namespace pelinor {

Keyring::Keyring(QString service) : service_(std::move(service))
{
    onThread_.moveToThread(&thread_);
}

Keyring::~Keyring()
{
    closing_ = true;
    // With nothing unfinished, no job is left to quit the thread, so waiting first would waste the
    // two seconds.
    if (unfinished_ == 0 || !thread_.wait(QDeadlineTimer(2s))) {
        thread_.quit();
        thread_.wait();
    }
}

void Keyring::read(Object& owner, const QString& key, std::function<void(QString)> done)
{
    const auto wanted = std::make_shared<Job>();
    owner.own(wanted);
    start(key, [this, wanted, done = std::move(done)] {
        auto* job = new QKeychain::ReadPasswordJob(service_);
        QObject::connect(job, &QKeychain::Job::finished, [=, this] {
            const auto deliver = [=, secret = job->textData(), pending = PendingWork()] {
                // Asked at delivery, so a read that is cancelled while its job runs reports
                // nothing.
                if (wanted->isActive())
                    done(secret);
            };
            QMetaObject::invokeMethod(&onAppThread_, deliver);
        });
        return job;
    });
}

void Keyring::write(const QString& key, const QString& secret)
{
    start(key, [this, secret] {
        auto* job = new QKeychain::WritePasswordJob(service_);
        job->setTextData(secret);
        return job;
    });
}

void Keyring::remove(const QString& key)
{
    start(key, [this] { return new QKeychain::DeletePasswordJob(service_); });
}

void Keyring::start(const QString& key, std::function<QKeychain::Job*()> makeJob)
{
    // Counted before posting, so the destructor also waits for jobs still queued.
    ++unfinished_;
    thread_.start();
    QMetaObject::invokeMethod(&onThread_, [=, this, pending = PendingWork()] {
        QKeychain::Job* job = makeJob();
        job->setKey(key);
        job->setInsecureFallback(false);
        QObject::connect(job, &QKeychain::Job::finished, [this, pending] {
            if (--unfinished_ == 0 && closing_)
                thread_.quit();
        });
        job->start();
    });
}

} // namespace pelinor
