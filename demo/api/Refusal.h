// Thrown to turn a request down. Whatever the request had changed until then is undone.
#pragma once

#include <QString>

namespace pelinor::service {

struct Refusal {
    // The app reads a refusal only of a login, a sign-up, a change of settings and a study reset.
    // Anywhere else it would draw an empty screen from it, so there a refusal must look like a
    // failed request.
    enum class Shown { Nowhere, InMessage, BesideId, BesidePassword };

    QString message;
    Shown shown = Shown::Nowhere;
    bool namesUnknownKey = false; // A learner or a study record that doesn't exist.
};

} // namespace pelinor::service
