// Still empty.
#pragma once

#include "common/Screen.h"

namespace pelinor {

class SelectWordKnow : public PageSprite, public Singleton<SelectWordKnow> {};

} // namespace pelinor
