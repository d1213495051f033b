// Still empty.
#pragma once

#include "common/Screen.h"

namespace pelinor {

class FileManagerPopup : public Dialog, public Singleton<FileManagerPopup> {
public:
    void setPosition() {}
};

} // namespace pelinor
