// The management tab that draws the learner's daily study history as a bar chart.
#pragma once

#include "common/Screen.h"
#include "management/ChartScale.h"

namespace pelinor {

class ReportContainer : public Node, public Singleton<ReportContainer> {
public:
    ReportContainer() : Node("ReportContainer") {}

    void setPosition(double x, double y);

private:
    void onLoadComplete(const Xml& reply);
    void addGuideLines(ChartScale scale);
    void addBars(const std::vector<Xml>& days, ChartScale scale);
    void addEmptyMessage();
};

} // namespace pelinor
