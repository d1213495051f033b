// Still empty.
#pragma once

#include "common/Screen.h"

namespace pelinor {

class SetupContainer : public PageSprite, public Singleton<SetupContainer> {};

} // namespace pelinor
