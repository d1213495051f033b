// A dialog that shows a scrolling list, or a message while it has nothing to list.
#pragma once

#include "popup/Dialog.h"

namespace pelinor {

class ListDialog : public Dialog {
protected:
    ListDialog() : Dialog("ListDialog") {}

    void layOut(const QRectF& frame, const QString& title, const QString& message);
    void showMessage(const QString& text);
    // A row of that art, as wide as the list, for showRows() to place.
    Clip& addRow(const char* art);
    void showRows(const QString& messageIfNone);

private:
    QRectF window_;
    std::vector<Clip*> rows_;
};

} // namespace pelinor
