/*
 * Provides the list mechanics for dialogs. layOut() comes first, as it sets the window that gives
 * rows their width; addRow() then collects rows, and showRows() finishes by stacking them in a
 * masked, draggable strip or by showing a text if there are none.
 */
#include "popup/ListDialog.h"

#include "common/components/DragScroller.h"
#include "common/components/ScrollBar.h"
#include "runtime/display/Mask.h"
#include "runtime/display/TextField.h"

namespace pelinor {

void ListDialog::layOut(const QRectF& frame, const QString& title, const QString& message)
{
    layOutFrame(frame);
    // A 970 by 550 frame gives a window at (30, 90), 886 wide and 432 high.
    window_ = QRectF(QPointF(), frame.size()).adjusted(30, 90, -54, -28);
    child<TextField>("titleText").setText(title);
    showMessage(message);
}

void ListDialog::showMessage(const QString& text)
{
    child<TextField>("messageText").setText(text);
}

Clip& ListDialog::addRow(const char* art)
{
    // The row is only created and remembered here; it joins the display when showRows() puts it in
    // the strip.
    Clip& row = create<Clip>(art);
    row.setWidth(window_.width());
    rows_.push_back(&row);
    return row;
}

void ListDialog::showRows(const QString& messageIfNone)
{
    constexpr double kRowGap = 12;
    if (rows_.empty())
        return showMessage(messageIfNone);
    showMessage({});

    Node& strip = add<Mask>(window_).contents().add<Node>();
    strip.setX(window_.left());
    double top = 0;
    for (Clip* row : rows_) {
        strip.addChild(*row);
        row->setY(top);
        top += row->height() + kRowGap;
    }

    // Its own indicator, because the screen beneath may be using the shared one.
    ScrollBar& indicator = add<ScrollBar>();
    indicator.setPosition(window_.right() + 14, window_.top());
    indicator.setScrollBarH(int(window_.height()));
    auto& scroller = create<DragScroller>(
        strip, indicator, DragScroller::Window{window_.top(), window_.height(), window_.height()});
    // The loop also adds a gap after the last row, which is taken off here: three rows of 100 make
    // 336 - 12 = 324.
    scroller.setContentHeight(top - kRowGap);
    indicator.setVisible(scroller.canDrag());
}

} // namespace pelinor
