// Still empty.
#pragma once

#include "common/Screen.h"

namespace pelinor {

class SelectWords : public PageSprite, public Singleton<SelectWords> {};

} // namespace pelinor
