// Reads a course file; data/course.xml explains the format.
#pragma once

#include "catalog/Catalog.h"

namespace pelinor::service {

inline constexpr auto kDemoCourse = ":/data/course.xml";

// Throws a Failure that names the first thing the app could not show or play.
Catalog readCatalog(const QByteArray& xml);

} // namespace pelinor::service
