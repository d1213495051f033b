// The busy indicator, above every screen and dialog. It takes no input and keeps no count.
#pragma once

#include "runtime/core/Singleton.h"
#include "runtime/display/Clip.h"

namespace pelinor {

class Loading : public Clip, public Singleton<Loading> {
public:
    Loading();

    void setPosition(double x = 0, double y = 0);
    void addLoading();
    void removeLoading();

private:
    Handle playing_;
};

inline Loading& busy()
{
    return Loading::getInstance();
}

} // namespace pelinor
