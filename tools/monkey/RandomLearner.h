// A learner who taps, drags, turns the wheel, types, presses keys, minimises, leaves the window and
// waits at random, in spells. After each spell the faults stop, and plain taps must lead back to
// the course-group list; on the way, every word that a screen shows must bear the marks that the
// service holds for it.
#pragma once

#include "Dice.h"
#include "Saboteur.h"
#include "support/App.h"

#include <deque>

namespace pelinor::monkey {

class RandomLearner {
public:
    RandomLearner(quint32 seed, bool isVerbose);

    // Throws when the learner is stuck, a screen shows a mark that the service does not hold, or
    // the art warns.
    void run(int actions);

    int actionsDone() const { return actionsDone_; }
    // How often each screen and stage was seen.
    const std::map<QString, int>& seen() const { return seen_; }
    // As it stands, since the fault may be that the app doesn't come to rest.
    static QImage screenshot();

private:
    struct Target {
        QString name;
        QPointF place;
    };

    void takeAShortCut();
    void act();
    void tapSomething();
    void typeSomething();
    void fillInTheSignUpForm();
    void turnTheWheel();
    void meddleWithTheWindow();
    void troubleTheMovieServer();
    void checkMarks();
    void findTheWayHome();
    bool isHome() const;
    Target wayOut() const;
    void tap(const Target& target);
    std::vector<Target> reachableTargets() const;
    QPointF anywhere();
    void note(const QString& action);
    [[noreturn]] void fail(const QString& problem) const;

    harness::App app_;
    Dice dice_;
    Saboteur saboteur_;
    bool isVerbose_;
    double patience_ = 0; // How likely the learner is to pass over a button that leads away.
    int actionsDone_ = 0;
    std::map<QString, int> seen_;
    std::deque<QString> history_; // The latest actions.
    QStringList takenIds_{"haneul"};
};

} // namespace pelinor::monkey
