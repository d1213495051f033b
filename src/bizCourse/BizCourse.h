// The day map of a course: up to four groups of up to ten days, beside the learner's panel.
#pragma once

#include "common/Screen.h"

namespace pelinor {

class BizCourse : public PageSprite, public Singleton<BizCourse> {
public:
    BizCourse();

private:
    void onLoadComplete(const Xml& reply) override;
    void bindDays(const Xml& reply);
};

// The course's last day, its final boss, in a day-map reply.
Xml lastDayOf(const Xml& dayMap);

// Steps to the next day of the same day group: into its boss quiz, or else back to the day map.
void goToNextDay();

} // namespace pelinor
