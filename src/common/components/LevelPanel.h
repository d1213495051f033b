// The learner's level, experience and level bar, moving from what they were before a game to what
// the service says they are after it.
#pragma once

#include "runtime/display/Node.h"
#include "runtime/net/Xml.h"

namespace pelinor {

class LevelPanel : public Node {
public:
    using Node::Node;

    // Shows the old values, which Data holds, and stores the new ones there.
    void setStudyInfo(const Xml& studyInfo);
    bool isPromoted() const { return studyInfo_["isPromoted"] == "Y"; }
    // Moves to the new values; a promotion ends with the level-up dialog.
    void play();

private:
    void showLevel(qint64 level);
    void showExperience(int points);

    Xml studyInfo_;
    int oldExperience_ = 0;
};

} // namespace pelinor
