// Still empty.
#pragma once

#include "common/Screen.h"

namespace pelinor {

class MyWordAutoTimer : public Clip, public Singleton<MyWordAutoTimer> {
public:
    void on() {}
    void off() {}
};

} // namespace pelinor
