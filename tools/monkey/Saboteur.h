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

private:
    void tamper(const harness::HttpRequest& request, harness::HttpResponse& response);

    quint32 seed_;
    QByteArray origin_;
};

} // namespace pelinor::monkey
