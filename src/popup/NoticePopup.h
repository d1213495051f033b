// The notice board. Only other editions open it.
#pragma once

#include "popup/ListDialog.h"
#include "runtime/core/Singleton.h"
#include "runtime/net/Xml.h"

namespace pelinor {

class NoticePopup : public ListDialog, public Singleton<NoticePopup> {
public:
    void setPosition(const QString& title = "공지사항", const QString& message = {}, double x = 80,
                     double y = 50, double width = 970, double height = 550);
    // A service whose endpoint table names no notice list has no notices.
    void loadXML();

private:
    void show(const Xml& list);
};

} // namespace pelinor
