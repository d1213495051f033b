/*
 * Fills the two bubbles from the XML of one question. The question bubble sets its texts at once
 * and then loads its picture, whose callback dispatches COMPLETE. The answer bubble has no such
 * event, as its picture is handed in.
 */
#include "games/boss/ChatBubbles.h"

#include "common/Screen.h"
#include "games/boss/BossRules.h"

namespace pelinor {
namespace {

constexpr double kWidestLine = 890;

TextField& showLine(Node& bubble, const char* name, const QString& text)
{
    TextField& field = bubble.child<TextField>(name);
    KovUtil::fitTxt(field, text, kWidestLine, field.fontSize());
    return field;
}

} // namespace

BossGameQuestionBubble::BossGameQuestionBubble(const Xml& question) : Node("QuestionBubble")
{
    showLine(*this, "korText", question["quizKor"].text());
    const BlankedSentence sentence = blankTargets(question["quizEng"].text());
    std::vector<TextField::Run> blanks;
    // The starts count in the blanked text, so these runs fit only that text and not the one with
    // braces.
    for (const int start : sentence.blanks)
        blanks.push_back({start, int(kBlank.size())});
    // Drawn closer, the underscores read as one line.
    showLine(*this, "engText", sentence.text).setFormat(blanks, {.letterSpacing = -1.4});

    child<PictureHolder>("imageSp").loadToSize(question["quizImage"].text(),
                                               {{110, 110}, Qt::transparent},
                                               [this] { dispatch(COMPLETE); });
}

BossGameAnswerBubble::BossGameAnswerBubble(const Xml& question,
                                           const std::optional<QImage>& learner)
    : Clip("AnswerBubble")
{
    showLine(*this, "korText", question["quizMeaning"].text());
    showLine(*this, "engText", question["quizWord"].text());
    Node& holder = child("imageSp");
    // There are three cases: a null image puts the "member" art in the holder, a loaded one is
    // drawn at 112 by 112, and with nothing the holder stays as it is.
    if (learner && learner->isNull())
        holder.add<Node>("member");
    else if (learner)
        holder.add<Bitmap>(*learner).setSize(112, 112);
}

} // namespace pelinor
