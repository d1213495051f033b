// Still empty.
#pragma once

#include "common/Screen.h"

namespace pelinor {

class NoticePopup : public Dialog, public Singleton<NoticePopup> {
public:
    void setPosition() {}
    void loadXML() {}
};

} // namespace pelinor
