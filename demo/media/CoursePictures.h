// The pictures of words, groups and people. Those that the app scales into place are drawn at
// twice their size, to stay sharp; the others it shows pixel for point.
#pragma once

#include "catalog/Catalog.h"

#include <QImage>

namespace pelinor::service {

QImage drawWordPicture(const Word& word);
QImage drawWordIcon(const Word& word);

QImage drawGroupIcon(const Group& group);
QImage drawGroupCard(const Group& group);
QImage drawGroupMark(const Group& group);
QImage drawCourseCountTag();

QImage drawLearner();
QImage drawMentor(const Mentor& mentor);

} // namespace pelinor::service
