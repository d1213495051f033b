// Still empty.
#pragma once

#include "common/Screen.h"

namespace pelinor {

class BizCourse : public PageSprite, public Singleton<BizCourse> {};

} // namespace pelinor
