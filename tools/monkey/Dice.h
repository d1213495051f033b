// Seeded random choices, so that a run can be replayed.
#pragma once

#include <QRandomGenerator>

#include <iterator>

namespace pelinor::monkey {

class Dice {
public:
    explicit Dice(quint32 seed) : generator_(seed) {}

    // Gives 0 to count - 1, so count must be above zero.
    int below(qsizetype count) { return generator_.bounded(int(count)); }
    double between(double low, double high) { return low + generator_.bounded(high - low); }
    bool chance(double probability) { return generator_.generateDouble() < probability; }

    // Returns a copy of one element. The list must not be empty; three elements give an offset of
    // 0, 1 or 2.
    template <class List>
    auto pick(const List& list)
    {
        return *std::next(std::begin(list), below(std::ssize(list)));
    }

private:
    QRandomGenerator generator_;
};

} // namespace pelinor::monkey
