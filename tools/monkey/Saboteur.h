// Varies the scripted service's replies so that every road gets walked, and makes the service
// fail, delay, truncate and garble them.
#pragma once

#include "support/ScriptedService.h"

namespace pelinor::monkey {

class Saboteur {
public:
    Saboteur(harness::ScriptedService& service, quint32 seed);

    // The share of responses that go wrong.
    double faultRate = 0;
    // The app keeps the endpoint table for a whole run, so only a restart mends a garbled one.
    bool hasGarbledEndpoints = false;

private:
    void tamper(const harness::HttpRequest& request, harness::HttpResponse& response);

    quint32 seed_;
    QByteArray origin_;
    QHash<QString, quint32> timesAsked_;
};

} // namespace pelinor::monkey
