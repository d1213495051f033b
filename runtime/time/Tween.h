// Moves properties of a node, or a plain number, over time. Made by Object::tween() and described
// by chained calls: tween(card, 0.5s).y(-640).rotation(30).onComplete(...).
// It reads its start values when its delay ends, and then takes the properties that it shares
// with running tweens of the same target; one that is left with none ends without completing.
#pragma once

#include "runtime/core/Job.h"
#include "runtime/time/Duration.h"

#include <QEasingCurve>

#include <functional>
#include <optional>
#include <vector>

namespace pelinor {

class Node;
class PausableClock;

class Tween : public Job, public std::enable_shared_from_this<Tween> {
public:
    Tween(Node* target, double from, double to, Time created, Time length,
          std::shared_ptr<const PausableClock> clock = {});

    Tween& x(double value);
    Tween& y(double value);
    Tween& scaleX(double value);
    Tween& scaleY(double value);
    Tween& scale(double value) { return scaleX(value).scaleY(value); }
    Tween& rotation(double degrees);
    Tween& alpha(double value);
    // The target of these two must be a Clip.
    Tween& frame(int number);
    Tween& lastFrame();

    Tween& after(Duration delay);
    // Quadratic ease-out unless told otherwise.
    Tween& ease(QEasingCurve::Type curve);
    Tween& linear() { return ease(QEasingCurve::Linear); }
    // Plays once more in reverse, which doubles the length.
    Tween& thereAndBack();

    Tween& onStart(std::function<void()> callback);
    Tween& onUpdate(std::function<void()> callback);
    Tween& onUpdate(std::function<void(double value)> callback);
    Tween& onComplete(std::function<void()> callback);

    operator Handle() { return Handle(weak_from_this()); }

private:
    friend class Scheduler;

    struct Property {
        double (*get)(const Node&);
        void (*set)(Node&, double);
    };
    struct Track {
        const Property* property;
        double to;
        double from = 0;
    };

    template <auto Get, auto Set, class Target = Node>
    Tween& track(double to);

    bool isPaused() const { return pausedAt_.has_value(); }
    // Paused along with every tween, or held with its clock: either stops it.
    void pause(Time now);
    void resume(Time now);
    void followHolds(Time now);
    Time nextMilestone() const;
    void yieldTo(const Tween& newer);
    void start();
    void step(Time now);

    Node* target_;
    double from_;
    double to_;
    Time begin_;
    Time length_;
    std::shared_ptr<const PausableClock> clock_;
    bool isPausedWithAll_ = false;
    std::optional<Time> pausedAt_;
    bool started_ = false;
    bool thereAndBack_ = false;
    QEasingCurve curve_ = QEasingCurve::OutQuad;
    std::vector<Track> tracks_;
    std::function<void()> onStart_;
    std::function<void(double)> onUpdate_;
    std::function<void()> onComplete_;
};

} // namespace pelinor
