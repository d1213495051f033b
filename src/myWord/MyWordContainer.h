// The page of both my-words screens: it hosts the list or the card review.
#pragma once

#include "common/components/PageSprite.h"
#include "runtime/core/Singleton.h"

namespace pelinor {

class MyWordContainer : public PageSprite, public Singleton<MyWordContainer> {
public:
    void setPosition(double x = 0, double y = 0, Id id = {}) override;
};

} // namespace pelinor
