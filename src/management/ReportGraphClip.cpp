#include "management/ReportGraphClip.h"

#include "common/Screen.h"
#include "management/ChartScale.h"

namespace pelinor {

void ReportGraphClip::setInputData(const Xml& day)
{
    child<TextField>("dayTxt").setText(day["dispDate"].text());
    child<TextField>("txt").setText(day["cntStudy"].text());
    stack("YellowGraph", day["cntScrap"].toInt());
    stack("GreenGraph", day["cntComplete"].toInt());
    child("tagSp").setY(-50 - stackHeight_);
    if (stackHeight_ > 0) {
        Clip& shadow = add("ShadowGraph");
        shadow.moveTo(29, -stackHeight_);
        shadow.setSize(50, stackHeight_);
        addChildAt(shadow, 0);
    }
}

void ReportGraphClip::stack(const char* symbol, int count)
{
    if (count <= 0)
        return;
    // A bar may outgrow the chart, but there is no use in drawing more than the stage can show.
    const double height = std::min<double>(ChartScale::kHeight * count / totalNum_, Stage::kHeight);
    stackHeight_ += height;
    Clip& segment = add(symbol);
    segment.moveTo(10, -stackHeight_);
    segment.setSize(55, height);
}

} // namespace pelinor
