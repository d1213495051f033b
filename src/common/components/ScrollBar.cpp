/*
 * Draws the three scroll indicators on one shared base; the subclasses supply nothing but art
 * names and measures. The length given to setScrollBarH() sizes the track and also the cursor's
 * travel, but the cursor doesn't move until setCursorY() is called again.
 */
#include "common/components/ScrollBar.h"

namespace pelinor {

ScrollIndicator::ScrollIndicator(const Style& style)
    : style_(style), track_(add<Node>(style.trackArt)), cursor_(add<Node>(style.cursorArt))
{
    track_.setSize(style.trackSize.width(), style.trackSize.height());
    cursor_.moveTo(style.cursorRest);
    cursor_.setHandCursor(true);
}

void ScrollIndicator::setScrollBarH(int length)
{
    style_.length = length;
    track_.setHeight(length + style_.trackOverhang);
}

void ScrollIndicator::setCursorY(double percent)
{
    // A list shorter than the cursor's room gives no travel rather than a negative one, which
    // would push the cursor above its rest. With length 278 and room 78 the travel is 200, so 50
    // percent adds 100 points.
    const int travel = std::max(0, style_.length - style_.cursorRoom);
    cursor_.setY(style_.cursorRest.y() + int(percent * travel / 100));
}

void ScrollIndicator::setCursorVisible(bool visible)
{
    cursor_.setVisible(visible);
}

ScrollBar::ScrollBar()
    : ScrollIndicator({"ScrollBgBitamp", "ScrollCursor", {18, 35}, {1, 3}, 35, 4, 78})
{
}

CourseListScrollBar::CourseListScrollBar()
    : ScrollIndicator({"CourseScrollBgBitamp", "ScrollCursor", {18, 35}, {1, 3}, 35, 4, 78})
{
}

MovListScrollBar::MovListScrollBar()
    : ScrollIndicator({"MovScrollBgBitamp", "MovScrollCursor", {25, 29}, {4, 6}, 139, 7, 145})
{
}

} // namespace pelinor
