// The draggable list of course groups.
#pragma once

#include "runtime/core/Singleton.h"
#include "runtime/display/Node.h"
#include "runtime/net/Xml.h"

namespace pelinor {

class CourseListContainer : public Node, public Singleton<CourseListContainer> {
public:
    void setPosition(double x = 10, double y = 88);
    // An icon for each group; a null one failed to load.
    void setInputData(const std::vector<Xml>& groups, const std::vector<QImage>& icons);
};

} // namespace pelinor
