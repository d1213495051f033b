/*
 * Builds the masked, draggable column of course rows and ties it to the shared scroll bar. The
 * rows' node goes to a DragScroller while still empty, and each row then gets that scroller so
 * that it can tell a tap from a drag.
 */
#include "selectCourse/components/CourseListContainer.h"

#include "common/components/DragScroller.h"
#include "common/components/ScrollBar.h"
#include "runtime/display/Mask.h"
#include "selectCourse/components/CourseClip.h"

namespace pelinor {
namespace {

constexpr QRectF kViewport(0, 15, 670, 510);
constexpr int kRowPitch = 160;

} // namespace

void CourseListContainer::setPosition(double x, double y)
{
    moveTo(x, y);
    add<Node>("SelectCourseListBG").setSize(702, 544);
}

void CourseListContainer::setInputData(const std::vector<Xml>& groups,
                                       const std::vector<QImage>& icons)
{
    CourseListScrollBar& indicator = CourseListScrollBar::getInstance();
    indicator.setPosition(677, 8);
    indicator.setScrollBarH(520);
    addChild(indicator);

    Node& rows = add<Mask>(kViewport).contents().add<Node>();
    rows.setName("courseRows");
    // Three rows are shorter than the viewport, and so never scroll.
    auto& scroller = create<DragScroller>(
        rows, indicator,
        DragScroller::Window{kViewport.top(), kViewport.height(), kViewport.height()});
    // There must be at least as many icons as groups, since icons[index] is read unchecked.
    for (size_t index = 0; index < groups.size(); ++index) {
        CourseClip& row = rows.add<CourseClip>(int(index), scroller);
        row.setInputData(groups[index]);
        row.setInputImage(icons[index]);
        row.moveTo(10, kRowPitch * int(index));
    }
    // Measured after the loop because the height grows with the rows.
    scroller.setContentHeight(rows.height() - 5);
}

} // namespace pelinor
