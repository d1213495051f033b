// The scroll indicators: a track with a cursor that shows how far a list is scrolled. They take
// no input, though the cursor shows a hand. The three differ only in art and measures.
#pragma once

#include "runtime/core/Singleton.h"
#include "runtime/display/Node.h"

namespace pelinor {

class ScrollIndicator : public Node {
public:
    void setPosition(double x = 0, double y = 0) { moveTo(x, y); }
    void setScrollBarH(int length);
    // 0 at the top of the list, 100 at its end. The cursor stands on whole points.
    void setCursorY(double percent);
    void setCursorVisible(bool visible);

protected:
    struct Style {
        const char* trackArt;
        const char* cursorArt;
        QSize trackSize;
        QPoint cursorRest;
        int length;
        int trackOverhang; // How much longer than the length the track is drawn.
        int cursorRoom;    // How much of the length the cursor doesn't travel.
    };

    explicit ScrollIndicator(const Style& style);

private:
    Style style_;
    Node& track_;
    Node& cursor_;
};

class ScrollBar : public ScrollIndicator, public Singleton<ScrollBar> {
public:
    ScrollBar();
};

class CourseListScrollBar : public ScrollIndicator, public Singleton<CourseListScrollBar> {
public:
    CourseListScrollBar();
};

class MovListScrollBar : public ScrollIndicator, public Singleton<MovListScrollBar> {
public:
    MovListScrollBar();
};

} // namespace pelinor
