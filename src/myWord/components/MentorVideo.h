// Still empty.
#pragma once

#include "common/Screen.h"

namespace pelinor {

class MentorVideo : public Clip, public Singleton<MentorVideo> {
public:
};

} // namespace pelinor
