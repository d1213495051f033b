// The boss quiz's pause dialog: "continue" answers with close, "back" with confirm.
#pragma once

#include "popup/Dialog.h"
#include "runtime/core/Singleton.h"

namespace pelinor {

class BossGamePopup : public Dialog, public Singleton<BossGamePopup> {
public:
    void setPosition(double x = 315, double y = 150, double width = 400, double height = 280);

private:
    void answer(Event<> event) override;
    void onDestroy() override;
};

} // namespace pelinor
