// The bar across the top of a screen. It picks its title and buttons from the current screen id.
#pragma once

#include "runtime/display/Clip.h"

namespace pelinor {

class TopComponent : public Clip {
public:
    explicit TopComponent(Art art = "TopComponent");

    void init();
    void initTop();

private:
    void switchWordList(const QString& listType);
};

} // namespace pelinor
