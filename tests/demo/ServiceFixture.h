// The service with the demo course, running inside the test, and a new learner logged in to it.
#pragma once

#include "Client.h"
#include "server/WebServer.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace pelinor::service {

// The short course: ten animals, then their boss.
inline const std::string kAnimals = "courseIdx=11&dayOrder=1";
inline const std::string kAnimalBoss = "courseIdx=11&dayOrder=2";

class ServiceFixture : public testing::Test {
protected:
    explicit ServiceFixture(const ConnectionLimits& limits = {}, const HashingLimits& hashing = {},
                            const SignUpLimits& signUps = {});

    void logInAsDemoLearner();

    // Every row of every table.
    QList<Database::Row> dump();

    QTemporaryDir folder;
    QDate today{2026, 3, 14};
    std::chrono::steady_clock::time_point now; // For the logins, which stand still unless moved.
    Catalog catalog;
    Database database;
    WebServer server;
    Client app;
};

} // namespace pelinor::service
