// A toast that shows the service's reason for a refused login beside a field, for two seconds.
#pragma once

#include "runtime/core/Singleton.h"
#include "runtime/display/Clip.h"

namespace pelinor {

class ErrorForm : public Clip, public Singleton<ErrorForm> {
public:
    static constexpr Event<> REMOVE_ERROR{"REMOVE_ERROR"};

    ErrorForm() : Clip("ErrorForm") {}

    // Starts the two seconds afresh. The caller then adds the toast to its form.
    void setPosition(double x, double y, const QString& text);
};

} // namespace pelinor
