// One day's bar in the study report: memorised words stacked on scrapped ones, under a tag with the
// number studied. Its origin is on the baseline.
#pragma once

#include "runtime/display/Node.h"
#include "runtime/net/Xml.h"

namespace pelinor {

class ReportGraphClip : public Node {
public:
    ReportGraphClip() : Node("ReportGraphClip") {}

    // The count that reaches the top of the chart. Set it first.
    void setTotalNum(int totalNum) { totalNum_ = totalNum; }
    void setInputData(const Xml& day);

private:
    void stack(const char* symbol, int count);

    int totalNum_ = 1;
    double stackHeight_ = 0;
};

} // namespace pelinor
