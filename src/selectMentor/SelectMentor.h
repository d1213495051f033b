// Still empty.
#pragma once

#include "common/Screen.h"

namespace pelinor {

class SelectMentor : public PageSprite, public Singleton<SelectMentor> {};

} // namespace pelinor
