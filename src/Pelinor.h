// The root of the app: it starts the first screen, and passes the app's going to the background
// and coming back on to whatever plays.
#pragma once

#include "runtime/display/Clip.h"

namespace pelinor {

class Pelinor : public Clip {
public:
    Pelinor();

private:
    void askForStorage();
    void openFirstScreen();
    void showPermissionAlert();
    void onDeactivate();
    void onActivate();

    Node& mainContainer_ = child<Node>("mainContainer");
};

} // namespace pelinor
