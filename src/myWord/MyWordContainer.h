// Still empty.
#pragma once

#include "common/Screen.h"

namespace pelinor {

class MyWordContainer : public PageSprite, public Singleton<MyWordContainer> {};

} // namespace pelinor
