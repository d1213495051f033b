#include "api/Hasher.h"

#include "store/Accounts.h"

#include <algorithm>

#include <sys/resource.h>
#include <unistd.h>

namespace pelinor::service {
namespace {

constexpr int kNiceness = 10;

} // namespace

// A core or more stays free for the requests, even while a flood of logins is hashed.
Hasher::Hasher()
{
    pool_.setMaxThreadCount(std::clamp(QThread::idealThreadCount() / 2, 1, 4));
}

Hasher::~Hasher()
{
    pool_.clear();
    pool_.waitForDone();
}

void Hasher::hash(const QByteArray& digest, const QByteArray& salt, bool isUrgent,
                  std::function<void(const QByteArray&)> done)
{
    pool_.start(
        [this, digest, salt, done = std::move(done)]() mutable {
            // On a busy computer the request thread still comes first. Linux sets this per thread.
            setpriority(PRIO_PROCESS, id_t(gettid()), kNiceness);
            const QByteArray hash = Accounts::hash(digest, salt);
            // Moved, so that `done` and what it holds go on this object's thread, never on this
            // one.
            QMetaObject::invokeMethod(
                this, [done = std::move(done), hash] { done(hash); }, Qt::QueuedConnection);
        },
        isUrgent ? 1 : 0);
}

} // namespace pelinor::service
