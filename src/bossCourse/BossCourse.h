// The page of a boss day: it fetches the quiz and runs it in the game host.
#pragma once

#include "common/Screen.h"

namespace pelinor {

class BossCourse : public PageSprite, public Singleton<BossCourse> {
private:
    void onLoadComplete(const Xml& quiz) override;
    void addGame(const Xml& quiz);
};

} // namespace pelinor
