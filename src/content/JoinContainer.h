// Still empty.
#pragma once

#include "common/Screen.h"

namespace pelinor {

class JoinContainer : public PageSprite, public Singleton<JoinContainer> {};

} // namespace pelinor
