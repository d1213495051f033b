// Resets the study on the service, removes the device's data and starts the app afresh.
// It has no screen for an owner: once confirmed it runs to its end wherever the learner goes.
#pragma once

#include "runtime/core/Singleton.h"

namespace pelinor {

class StudyReset : public Object, public Singleton<StudyReset> {
public:
    void start();

private:
    void removeData();
    void restart();
};

} // namespace pelinor
