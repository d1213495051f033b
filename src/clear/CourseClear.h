// Still empty.
#pragma once

#include "common/Screen.h"

namespace pelinor {

class CourseClear : public PageSprite, public Singleton<CourseClear> {};

} // namespace pelinor
