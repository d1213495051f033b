// Still empty.
#pragma once

#include "common/Screen.h"

namespace pelinor {

class Episode : public PageSprite, public Singleton<Episode> {
public:
    void nextEpisode() {}
    void backEpisode() {}
};

} // namespace pelinor
