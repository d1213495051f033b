// The learner's own study state, in two tabs that each request their data whenever they are shown.
#pragma once

#include "common/Screen.h"

namespace pelinor {

class Management : public PageSprite, public Singleton<Management> {
public:
    Management() : PageSprite("Management") {}

    void setPosition(double x, double y, Id id) override;
    // Shows the tab that `managementPage` of Data names, unless it is showing.
    void setPage();

private:
    template <class Tab>
    void show();

    Id shownPage_;
    Ref<Node> tab_;
};

} // namespace pelinor
