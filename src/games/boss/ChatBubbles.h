// The two kinds of bubble in the boss quiz's chat. Each is made from a question of the quiz.
#pragma once

#include "runtime/display/Clip.h"
#include "runtime/net/Xml.h"

namespace pelinor {

class BossGameQuestionBubble : public Node {
public:
    // Its picture has loaded or failed.
    static constexpr Event<> COMPLETE{"COMPLETE"};

    explicit BossGameQuestionBubble(const Xml& question);
};

class BossGameAnswerBubble : public Clip {
public:
    // Nothing for a learner's picture that is still loading, and a null image for one that failed.
    BossGameAnswerBubble(const Xml& question, const std::optional<QImage>& learner);
};

} // namespace pelinor
