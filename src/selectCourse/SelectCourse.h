// Still empty.
#pragma once

#include "common/Screen.h"

namespace pelinor {

class SelectCourse : public PageSprite, public Singleton<SelectCourse> {};

} // namespace pelinor
