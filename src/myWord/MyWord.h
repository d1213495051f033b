// Still empty.
#pragma once

#include "common/Screen.h"

namespace pelinor {

class MyWord : public Clip, public Singleton<MyWord> {
public:
    void reset() {}
};

} // namespace pelinor
