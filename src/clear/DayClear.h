// Still empty.
#pragma once

#include "common/Screen.h"

namespace pelinor {

class DayClear : public PageSprite, public Singleton<DayClear> {};

} // namespace pelinor
