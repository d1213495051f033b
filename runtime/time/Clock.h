// The one source of time. Tests put a stepped clock in the system clock's place.
#pragma once

#include "runtime/time/Duration.h"

#include <QElapsedTimer>
#include <QTimer>

#include <functional>
#include <optional>

namespace pelinor {

class Clock {
public:
    virtual ~Clock() = default;

    virtual Time now() const = 0;
    // Replaces the alarm; nothing means none. `onAlarm` is never called from inside this call.
    virtual void setAlarm(std::optional<Time> moment) = 0;

    std::function<void()> onAlarm;
};

class SystemClock final : public Clock {
public:
    SystemClock();

    Time now() const override;
    void setAlarm(std::optional<Time> moment) override;

private:
    QElapsedTimer sinceLaunch_;
    QTimer alarm_;
};

} // namespace pelinor
