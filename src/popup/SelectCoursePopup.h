// Still empty.
#pragma once

#include "common/Screen.h"

namespace pelinor {

class SelectCoursePopup : public Dialog, public Singleton<SelectCoursePopup> {
public:
    void setPosition() {}
};

} // namespace pelinor
