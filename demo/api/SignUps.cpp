#include "api/SignUps.h"

#include <algorithm>
#include <vector>

namespace pelinor::service {
namespace {

// Addresses with all their sign-ups are forgotten once there are this many, or twice as many as
// were left the last time.
constexpr qsizetype kRememberedClients = 1000;
// Past this, from as many addresses, those nearest to having all their sign-ups again are
// forgotten too, so that the table stays bounded.
constexpr qsizetype kMostRemembered = 10000;

} // namespace

SignUps::Duration SignUps::take(const QHostAddress& client)
{
    const TimePoint now = clock_();
    if (allBack_.size() >= pruneAt_) {
        allBack_.removeIf([now](const auto& entry) { return entry.value() <= now; });
        if (allBack_.size() > kMostRemembered / 2) {
            std::vector<TimePoint> times(allBack_.cbegin(), allBack_.cend());
            const auto kept = times.end() - kMostRemembered / 2;
            std::nth_element(times.begin(), kept, times.end());
            allBack_.removeIf([cut = *kept](const auto& entry) { return entry.value() < cut; });
        }
        pruneAt_ = std::max(kRememberedClients, 2 * allBack_.size());
    }
    const auto found = allBack_.constFind(client);
    const TimePoint then = std::max(found == allBack_.cend() ? now : *found, now) + limits_.each;
    const Duration beyond = then - now - limits_.atOnce * limits_.each;
    if (beyond > Duration::zero())
        return beyond;
    allBack_.insert(client, then);
    return Duration::zero();
}

void SignUps::giveBack(const QHostAddress& client)
{
    if (const auto found = allBack_.find(client); found != allBack_.end())
        *found -= limits_.each;
}

} // namespace pelinor::service
