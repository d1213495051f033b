// Still empty.
#pragma once

#include "common/Screen.h"

namespace pelinor {

class Management : public PageSprite, public Singleton<Management> {};

} // namespace pelinor
