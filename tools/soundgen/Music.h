// The background tracks. Each is a seamless loop, mixed to stay behind effects and spoken words.
#pragma once

#include "Sound.h"

#include <map>
#include <string>

namespace pelinor::soundgen {

// Every track, by its file name.
std::map<std::string, Sound> renderMusic();

} // namespace pelinor::soundgen
