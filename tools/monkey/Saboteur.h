// Varies the scripted service's replies so that every road gets walked, and makes the service
// fail, delay, truncate and garble them.
#pragma once

#include "Dice.h"
#include "support/ScriptedService.h"

namespace pelinor::monkey {

class Saboteur {
public:
    Saboteur(harness::ScriptedService& service, quint32 seed);

    // Changes the study and scrap marks that the service holds for some of the words, as the
    // learner's other device would, so that words of every kind come up.
    void stirMarks(Dice& dice);

    // The share of responses that go wrong.
    double faultRate = 0;

private:
    void tamper(const harness::HttpRequest& request, harness::HttpResponse& response);

    harness::ScriptedService& service_;
    quint32 seed_;
    QByteArray origin_;
};

} // namespace pelinor::monkey
