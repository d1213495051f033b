#include "api/LoginThrottle.h"

#include "store/Database.h"

#include <QtDebug>

#include <algorithm>

namespace pelinor::service {
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::steady_clock::duration kStreakGap = 1min;
constexpr std::chrono::steady_clock::duration kFirstWait = 1s;
constexpr std::chrono::steady_clock::duration kLongestWait = 5min;
// Past this many entries, a table drops what it can. Each failure costs a hash, so the streaks
// that still count number far fewer.
constexpr qsizetype kRemembered = 10'000;

// Drops the older half of the entries that `since` gives a time; it gives none for those to keep.
// Returns what it dropped.
template <class Of, class Entry, class Since>
std::vector<Of> dropOlderHalf(QHash<Of, Entry>& table, Since since)
{
    std::vector<std::pair<std::chrono::steady_clock::time_point, Of>> ages;
    for (auto entry = table.cbegin(); entry != table.cend(); ++entry) {
        if (const auto time = since(entry.value()))
            ages.emplace_back(*time, entry.key());
    }
    const auto half = ages.begin() + qsizetype(ages.size() / 2);
    std::ranges::nth_element(ages, half, {}, &decltype(ages)::value_type::first);
    std::vector<Of> dropped;
    for (auto age = ages.begin(); age != half; ++age) {
        table.remove(age->second);
        dropped.push_back(age->second);
    }
    return dropped;
}

// The database keeps times by the wall clock, in milliseconds, since the throttle's own clock
// starts anew with the computer.
struct WallClock {
    using TimePoint = std::chrono::steady_clock::time_point;

    TimePoint now;
    std::chrono::system_clock::time_point wallNow = std::chrono::system_clock::now();

    qint64 of(TimePoint time) const
    {
        const auto wall =
            wallNow + std::chrono::duration_cast<std::chrono::system_clock::duration>(time - now);
        return std::chrono::duration_cast<std::chrono::milliseconds>(wall.time_since_epoch())
            .count();
    }

    TimePoint at(const QVariant& column) const
    {
        const std::chrono::system_clock::time_point wall{
            std::chrono::milliseconds(column.toLongLong())};
        return now + std::chrono::duration_cast<TimePoint::duration>(wall - wallNow);
    }
};

} // namespace

template <class Of>
void LoginThrottle::Streaks<Of>::changed(const Of& of)
{
    if (notesChanges_)
        changed_.insert(of);
}

template <class Of>
template <class Write>
void LoginThrottle::Streaks<Of>::takeChanges(Write write)
{
    for (const Of& of : std::exchange(changed_, {})) {
        const auto found = streaks_.constFind(of);
        write(of, found == streaks_.cend() || found->failures == 0 ? nullptr : &*found);
    }
}

template <class Of>
bool LoginThrottle::Streaks<Of>::isOver(const Streak& streak, TimePoint now) const
{
    return streak.judged == 0 && now - streak.quietSince() > kStreakGap;
}

template <class Of>
LoginThrottle::Duration LoginThrottle::Streaks<Of>::wait(const Of& of, TimePoint now)
{
    const auto found = streaks_.find(of);
    if (found == streaks_.end())
        return Duration::zero();
    if (isOver(*found, now)) {
        streaks_.erase(found);
        changed(of);
        return Duration::zero();
    }
    if (now < found->waitEnds)
        return found->waitEnds - now;
    // The try under way is judged within a second or so, and may start a wait of its own.
    if (found->failures + found->judged >= freeFailures_ && found->judged > 0)
        return kFirstWait;
    return Duration::zero();
}

template <class Of>
void LoginThrottle::Streaks<Of>::begin(const Of& of, TimePoint now)
{
    if (streaks_.size() >= kRemembered && !streaks_.contains(of)) {
        streaks_.removeIf([&](const auto& entry) {
            const bool over = isOver(entry.value(), now);
            if (over)
                changed(entry.key());
            return over;
        });
        if (streaks_.size() >= kRemembered) {
            const auto dropped = dropOlderHalf(streaks_, [](const Streak& streak) {
                return streak.judged == 0 ? std::optional(streak.quietSince()) : std::nullopt;
            });
            for (const Of& each : dropped)
                changed(each);
        }
    }
    ++streaks_[of].judged;
}

template <class Of>
void LoginThrottle::Streaks<Of>::fail(const Of& of, TimePoint now)
{
    Streak& streak = streaks_[of];
    --streak.judged;
    streak.lastFailure = now;
    changed(of);
    if (++streak.failures < freeFailures_)
        return;
    const int doublings = std::min(streak.failures - freeFailures_, 16);
    streak.waitEnds = now + std::min(kFirstWait * (1 << doublings), kLongestWait);
}

template <class Of>
void LoginThrottle::Streaks<Of>::pass(const Of& of)
{
    Streak& streak = streaks_[of];
    if (--streak.judged == 0 && streak.failures == 0)
        streaks_.remove(of);
}

template <class Of>
void LoginThrottle::Streaks<Of>::forget(const Of& of)
{
    Streak& streak = streaks_[of];
    if (--streak.judged == 0)
        streaks_.remove(of);
    else
        streak = {.judged = streak.judged};
    changed(of);
}

LoginThrottle::LoginThrottle(Clock clock, Database* database)
    : clock_(std::move(clock)), database_(database)
{
    if (!database_)
        return;
    load();
    ofPair_.noteChanges();
    ofClient_.noteChanges();
    ofLearner_.noteChanges();
}

// The learner 0 stands for any learner, and the empty address for any address.
void LoginThrottle::load()
{
    const WallClock wall{clock_()};
    database_->run("DELETE FROM login_streaks WHERE max(last_failure, wait_ends) < ?",
                   {wall.of(wall.now - kStreakGap)});
    for (const auto& row : database_->rows(
             "SELECT learner, address, failures, last_failure, wait_ends FROM login_streaks")) {
        const Key learner = Key::fromColumn(row[0]);
        const QString address = row[1].toString();
        // No wait is longer than the longest, however the wall clock was set meanwhile.
        const Streak streak{.failures = row[2].toInt(),
                            .lastFailure = std::min(wall.at(row[3]), wall.now),
                            .waitEnds = std::min(wall.at(row[4]), wall.now + kLongestWait)};
        if (learner.value == 0)
            ofClient_.load(QHostAddress(address), streak);
        else if (address.isEmpty())
            ofLearner_.load(learner, streak);
        else
            ofPair_.load({learner, QHostAddress(address)}, streak);
    }
}

void LoginThrottle::store() noexcept
{
    if (!database_ || !(ofPair_.hasChanges() || ofClient_.hasChanges() || ofLearner_.hasChanges()))
        return;
    try {
        const WallClock wall{clock_()};
        database_->transact([&] {
            const auto write = [&](qint64 learner, const QString& address, const Streak* streak) {
                if (streak) {
                    database_->run("INSERT OR REPLACE INTO login_streaks (learner, address, "
                                   "failures, last_failure, wait_ends) VALUES (?, ?, ?, ?, ?)",
                                   {learner, address, streak->failures,
                                    wall.of(streak->lastFailure), wall.of(streak->waitEnds)});
                } else {
                    database_->run("DELETE FROM login_streaks WHERE learner = ? AND address = ?",
                                   {learner, address});
                }
            };
            ofPair_.takeChanges([&](const Pair& pair, const Streak* streak) {
                write(pair.learner.value, pair.client.toString(), streak);
            });
            ofClient_.takeChanges([&](const QHostAddress& client, const Streak* streak) {
                write(0, client.toString(), streak);
            });
            ofLearner_.takeChanges([&](Key learner, const Streak* streak) {
                write(learner.value, QString(""), streak);
            });
        });
    } catch (const std::exception& error) {
        qWarning("The failed logins could not be kept: %s", error.what());
    }
}

LoginThrottle::Try::~Try()
{
    if (throttle_)
        throttle_->drop(learner_, client_);
}

void LoginThrottle::Try::fail()
{
    if (throttle_)
        std::exchange(throttle_, nullptr)->fail(learner_, client_);
}

void LoginThrottle::Try::succeed()
{
    if (throttle_)
        std::exchange(throttle_, nullptr)->succeed(learner_, client_);
}

LoginThrottle::Admission LoginThrottle::admit(Key learner, const QHostAddress& client, bool isKnown)
{
    const auto now = clock_();
    // Each of the three is asked, so that each drops its streak if it is over.
    const Duration pairWait = ofPair_.wait({learner, client}, now);
    const Duration clientWait = ofClient_.wait(client, now);
    const Duration learnerWait = ofLearner_.wait(learner, now);
    const Duration wait = isKnown ? pairWait : std::max({pairWait, clientWait, learnerWait});
    if (wait > Duration::zero())
        return {std::nullopt, wait};
    ofPair_.begin({learner, client}, now);
    ofClient_.begin(client, now);
    ofLearner_.begin(learner, now);
    return {Try(*this, learner, client)};
}

void LoginThrottle::fail(Key learner, const QHostAddress& client)
{
    const auto now = clock_();
    ofPair_.fail({learner, client}, now);
    ofClient_.fail(client, now);
    ofLearner_.fail(learner, now);
}

// A success ends only the streak of the ID at that address: else a guesser could end the streak of
// his address by logging in to an account of his own, and each of the learner's logins would give
// a guesser elsewhere free tries at the ID.
void LoginThrottle::succeed(Key learner, const QHostAddress& client)
{
    ofPair_.forget({learner, client});
    ofClient_.pass(client);
    ofLearner_.pass(learner);
}

void LoginThrottle::drop(Key learner, const QHostAddress& client)
{
    ofPair_.pass({learner, client});
    ofClient_.pass(client);
    ofLearner_.pass(learner);
}

qsizetype LoginThrottle::remembered() const
{
    return ofPair_.size() + ofClient_.size() + ofLearner_.size();
}

} // namespace pelinor::service
