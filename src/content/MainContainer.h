// The start page of other editions: one button that leads to the course-group list.
#pragma once

#include "common/Screen.h"

namespace pelinor {

class MainContainer : public PageSprite, public Singleton<MainContainer> {
public:
    MainContainer() : PageSprite("MainContainer") {}

    void setPosition(double x, double y, Id) override
    {
        moveTo(x, y);
        child<KovBtn>("startBtn").onClick([] {
            screens().addContent(Data::CONTENT_SELECT_COURSE);
        });
    }
};

} // namespace pelinor
