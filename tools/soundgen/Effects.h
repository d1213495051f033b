// The sound effects and jingles, all at one level.
#pragma once

#include "Sound.h"

#include <map>
#include <string>

namespace pelinor::soundgen {

// Every effect and jingle, by its file name.
std::map<std::string, Sound> renderEffects();

} // namespace pelinor::soundgen
