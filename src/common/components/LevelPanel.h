// The learner's level, bar and experience on a results screen, moving from old values to new.
#pragma once

#include "common/components/LevelBar.h"
#include "runtime/net/Xml.h"

namespace pelinor {

class LevelPanel : public Node {
public:
    using Node::Node;

    // Shows the values before the result, and leaves the new ones in Data.
    void setInputData(const Xml& studyInfo);
    bool isPromoted() const { return info_["isPromoted"] == "Y"; }
    // A promotion ends in the level-up dialog.
    void play();

private:
    void showLevel(qint64 level);
    void showExp(double exp);

    LevelBar& bar_ = child<LevelBar>("levelBar");
    Xml info_;
    int expBefore_ = 0;
};

} // namespace pelinor
