// One course group in the list. A tap leads to its courses.
#pragma once

#include "runtime/display/Clip.h"
#include "runtime/net/Xml.h"

namespace pelinor {

class DragScroller;

class CourseClip : public Clip {
public:
    static constexpr QSizeF kIconSize{115, 115};

    CourseClip(int index, const DragScroller& scroller);

    void setInputData(const Xml& group);
    void setInputImage(const QImage& icon);

private:
    void choose();
    void checkStoredFiles(const Xml& course);

    int index_;
    Xml group_;
};

} // namespace pelinor
