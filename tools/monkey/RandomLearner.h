// A learner who taps, drags, types, minimises and waits at random, in spells. After each spell the
// faults stop, and plain taps must lead back to the course-group list.
#pragma once

#include "Dice.h"
#include "Saboteur.h"
#include "support/App.h"

namespace pelinor::monkey {

class RandomLearner {
public:
    RandomLearner(quint32 seed, bool isVerbose);

    // Throws when the learner is stuck or the art warns.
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
    void meddleWithTheWindow();
    void findTheWayHome();
    bool isHome() const;
    Target wayOut() const;
    void tap(const Target& target);
    std::vector<Target> reachableTargets() const;
    QPointF anywhere();
    void note(const QString& action);

    harness::App app_;
    Dice dice_;
    Saboteur saboteur_;
    bool isVerbose_;
    double patience_ = 0; // How likely the learner is to pass over a button that leads away.
    int actionsDone_ = 0;
    std::map<QString, int> seen_;
};

} // namespace pelinor::monkey
