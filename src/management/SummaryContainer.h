// The management tab with the learner's name, picture, level, word counts and ranking.
#pragma once

#include "common/Screen.h"

namespace pelinor {

class SummaryContainer : public Node, public Singleton<SummaryContainer> {
public:
    SummaryContainer() : Node("SummaryContainer") {}

    void setPosition(double x, double y);

private:
    void onLoadComplete(const Xml& reply);
    void setLevelPercent(int percent);
    void loadLearnerPicture(const QString& mediaPath);
    void setRank(int rank);
};

} // namespace pelinor
