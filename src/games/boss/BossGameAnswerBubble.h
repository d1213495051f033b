// The learner's reply in the boss quiz's chat: the right word, its meaning and the learner's
// picture. It grows leftward from its origin.
#pragma once

#include "games/boss/BossRules.h"
#include "runtime/display/Node.h"

namespace pelinor {

class BossGameAnswerBubble : public Node {
public:
    static constexpr int kPictureSide = 112;

    BossGameAnswerBubble() : Node("AnswerBubble") {}

    // The picture is nothing while it is loading; a null image, for one that failed, shows the
    // packaged picture.
    void setInputData(const BossQuestion& question, const std::optional<QImage>& learnerPicture);
};

} // namespace pelinor
