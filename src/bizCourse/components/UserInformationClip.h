// The learner's level and counts beside the day map.
#pragma once

#include "runtime/display/Clip.h"
#include "runtime/net/Xml.h"

namespace pelinor {

class UserInformationClip : public Clip {
public:
    UserInformationClip() : Clip("UserInformationClip") {}

    // Also leaves the experience and the level's percent in Data, for results to count up from.
    void setInputData(const Xml& studyInfo);
};

} // namespace pelinor
