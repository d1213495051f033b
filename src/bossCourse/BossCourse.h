// Still empty.
#pragma once

#include "common/Screen.h"

namespace pelinor {

class BossCourse : public PageSprite, public Singleton<BossCourse> {};

} // namespace pelinor
