// Lists the courses whose files are stored on the device. Only other editions open it.
#pragma once

#include "popup/ListDialog.h"
#include "runtime/core/Singleton.h"
#include "runtime/net/Xml.h"

namespace pelinor {

class FileManagerPopup : public ListDialog, public Singleton<FileManagerPopup> {
public:
    void setPosition(double x = 80, double y = 50, double width = 970, double height = 550,
                     const QString& title = "데이터 삭제", const QString& message = {});

private:
    void show(const Xml& logInfo);
};

} // namespace pelinor
