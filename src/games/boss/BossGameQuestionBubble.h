// A question in the boss quiz's chat: the sentence with its target blanked, its translation and a
// picture. It grows upward from a fixed bottom edge.
#pragma once

#include "games/boss/BossRules.h"
#include "runtime/display/Node.h"

namespace pelinor {

class BossGameQuestionBubble : public Node {
public:
    // The picture has loaded or failed, and the bubble is ready to be shown.
    static constexpr Event<> COMPLETE{"COMPLETE"};

    BossGameQuestionBubble() : Node("QuestionBubble") {}

    void setInputData(const BossQuestion& question);

private:
    void setTexts(const QString& sentence, const QString& translation);
    void showPicture(const QImage& image);
};

} // namespace pelinor
