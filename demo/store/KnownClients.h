// The addresses that each learner has logged in from lately. A login from one of them is let in
// while others guess at the learner's ID, and goes first to be hashed. They are kept with the
// accounts, so that a restart does not hand the guessers the learner's ID.
#pragma once

#include "store/Database.h"

#include <QHostAddress>

namespace pelinor::service {

class KnownClients {
public:
    static constexpr int kPerLearner = 4;

    explicit KnownClients(Database& database) : database_(database) {}

    bool contains(Key learner, const QHostAddress& client) const;
    // Keeps the latest few.
    void remember(Key learner, const QHostAddress& client);

private:
    Database& database_;
};

} // namespace pelinor::service
