// The dialog that celebrates a new level with its badge.
#pragma once

#include "popup/Dialog.h"
#include "runtime/core/Singleton.h"

namespace pelinor {

class LevelUpPopup : public Dialog, public Singleton<LevelUpPopup> {
public:
    LevelUpPopup() : Dialog("LevelUpPopup") {}

    void setPosition(int x = 240, int y = 100, int width = 650, int height = 450);
    void createLevelUp(const QString& badgePath, const QString& level);
};

} // namespace pelinor
