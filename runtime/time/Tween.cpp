/*
 * Interpolates node properties or a plain number over time. The chained setters only record
 * tracks, delay, curve and callbacks. start() reads the tracks' initial values, step() writes
 * interpolated ones until begin_ + length_, and yieldTo() gives up tracks that a newer tween has
 * too. A pause shifts begin_, from which progress is worked out.
 */
#include "runtime/time/Tween.h"

#include "runtime/display/Clip.h"
#include "runtime/time/PausableClock.h"

#include <algorithm>
#include <cmath>

namespace pelinor {

Tween::Tween(Node* target, double from, double to, Time created, Time length,
             std::shared_ptr<const PausableClock> clock)
    : target_(target), from_(from), to_(to), begin_(created), length_(std::max<Time>(length, 0s)),
      clock_(std::move(clock))
{
}

template <auto Get, auto Set, class Target>
Tween& Tween::track(double to)
{
    // Each instantiation has one static Property, so two tweens of x hold the same pointer and
    // yieldTo() can compare addresses. The casts are to references: a target of the wrong class
    // throws std::bad_cast.
    static constexpr Property property{
        [](const Node& node) { return (dynamic_cast<const Target&>(node).*Get)(); },
        [](Node& node, double value) { (dynamic_cast<Target&>(node).*Set)(value); }};
    tracks_.push_back({&property, to});
    return *this;
}

Tween& Tween::x(double value)
{
    return track<&Node::x, &Node::setX>(value);
}

Tween& Tween::y(double value)
{
    return track<&Node::y, &Node::setY>(value);
}

Tween& Tween::scaleX(double value)
{
    return track<&Node::scaleX, &Node::setScaleX>(value);
}

Tween& Tween::scaleY(double value)
{
    return track<&Node::scaleY, &Node::setScaleY>(value);
}

Tween& Tween::rotation(double degrees)
{
    return track<&Node::rotation, &Node::setRotation>(degrees);
}

Tween& Tween::alpha(double value)
{
    return track<&Node::alpha, &Node::setAlpha>(value);
}

Tween& Tween::frame(int number)
{
    return track<&Clip::playhead, &Clip::setPlayhead, Clip>(number);
}

Tween& Tween::lastFrame()
{
    return frame(dynamic_cast<const Clip&>(*target_).totalFrames());
}

Tween& Tween::after(Duration delay)
{
    begin_ += toTime(delay);
    return *this;
}

Tween& Tween::ease(QEasingCurve::Type curve)
{
    curve_ = curve;
    return *this;
}

Tween& Tween::thereAndBack()
{
    thereAndBack_ = true;
    // length_ covers both legs, so that each takes the length first given.
    length_ *= 2;
    return *this;
}

Tween& Tween::onStart(std::function<void()> callback)
{
    onStart_ = std::move(callback);
    return *this;
}

Tween& Tween::onUpdate(std::function<void()> callback)
{
    onUpdate_ = [callback = std::move(callback)](double) { callback(); };
    return *this;
}

Tween& Tween::onUpdate(std::function<void(double)> callback)
{
    onUpdate_ = std::move(callback);
    return *this;
}

Tween& Tween::onComplete(std::function<void()> callback)
{
    onComplete_ = std::move(callback);
    return *this;
}

void Tween::pause(Time now)
{
    isPausedWithAll_ = true;
    followHolds(now);
}

void Tween::resume(Time now)
{
    isPausedWithAll_ = false;
    followHolds(now);
}

// The time it stands still is added to its start, so that it goes on where it stopped.
void Tween::followHolds(Time now)
{
    const bool isStopped = isPausedWithAll_ || (clock_ && clock_->isHeld());
    // Both reasons to stop share one pausedAt_: the first sets it, and it is cleared only when
    // neither holds. Stopped at 2s and freed at 5s, begin_ moves on by 3s.
    if (isStopped && !pausedAt_)
        pausedAt_ = now;
    else if (!isStopped && pausedAt_)
        begin_ += now - *std::exchange(pausedAt_, std::nullopt);
}

Time Tween::nextMilestone() const
{
    return started_ ? begin_ + length_ : begin_;
}

void Tween::yieldTo(const Tween& newer)
{
    if (!started_ || target_ != newer.target_)
        return;
    const auto taken = std::erase_if(tracks_, [&newer](const Track& track) {
        return std::ranges::count(newer.tracks_, track.property, &Track::property) > 0;
    });
    // A plain number's tween has no tracks to lose, so being empty is not enough to cancel it.
    if (taken > 0 && tracks_.empty())
        cancel();
}

void Tween::start()
{
    started_ = true;
    for (Track& track : tracks_)
        track.from = track.property->get(*target_);
    if (onStart_)
        onStart_();
}

void Tween::step(Time now)
{
    if (!isActive())
        return;
    const bool isDone = now >= begin_ + length_;
    // At the end progress is set to 1 outright, which spares a zero length_ the division.
    double progress = isDone ? 1 : Duration(now - begin_) / length_;
    // Folds progress at the middle: 0.25 gives 0.5, 0.5 gives 1, and 1 gives 0, back at the start
    // values.
    if (thereAndBack_)
        progress = 1 - std::abs(1 - 2 * progress);
    const double eased = progress < 1 ? curve_.valueForProgress(progress) : 1;

    for (const Track& track : tracks_)
        track.property->set(*target_, std::lerp(track.from, track.to, eased));
    if (onUpdate_)
        onUpdate_(std::lerp(from_, to_, eased));
    // A callback may have cancelled the tween during this step; onComplete_ must not run then.
    if (isDone && isActive()) {
        cancel();
        if (onComplete_)
            onComplete_();
    }
}

} // namespace pelinor
