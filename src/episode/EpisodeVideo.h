// Still empty.
#pragma once

#include "common/Screen.h"

namespace pelinor {

class EpisodeVideo : public Clip, public Singleton<EpisodeVideo> {
public:
};

} // namespace pelinor
