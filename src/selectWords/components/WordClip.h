// A numbered tab under the carousel, which shows its word's status.
#pragma once

#include "runtime/display/Clip.h"

namespace pelinor {

class WordClip : public Clip {
public:
    WordClip(const QString& status, int number, std::function<void()> onPress);

    void onActivate();
    void onDeactivate();
};

} // namespace pelinor
