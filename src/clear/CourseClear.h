// Celebrates a finished course with its stamp, its dates and its totals.
#pragma once

#include "common/Screen.h"

namespace pelinor {

class CourseClear : public PageSprite, public Singleton<CourseClear> {
public:
    CourseClear();

    void setPosition(double x, double y, Id id) override;

private:
    void onLoadComplete(const Xml& reply) override;
    void onDestroy() override;
    void celebrate(const Xml& stats);
    void countUp(const QString& field, int target, Duration delay);
};

} // namespace pelinor
