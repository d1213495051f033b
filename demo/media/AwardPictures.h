// What a learner is given: level badges, the boss's grade stamps and the stamp of a cleared course.
#pragma once

#include "catalog/Catalog.h"
#include "study/Scoring.h"

#include <QImage>

namespace pelinor::service {

QImage drawLevelBadge(int level);
QImage drawGradeStamp(Grade grade);
QImage drawClearStamp(const Group& group);

} // namespace pelinor::service
