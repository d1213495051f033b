#include "games/boss/BossGameQuestionBubble.h"

#include "common/Screen.h"

namespace pelinor {
namespace {

constexpr int kBottom = 133;
constexpr int kKoreanBottom = 107;
constexpr int kLineGap = 10;
constexpr int kPaddingAndGap = 60; // The height that is not text.
constexpr int kPictureSide = 110;
// Joins the underscores of a blank into one line.
constexpr double kBlankSpacing = -1.4;

} // namespace

void BossGameQuestionBubble::setInputData(const BossQuestion& question)
{
    setTexts(question.sentence, question.translation);
    loadPicture(*this, question.picturePath, {kPictureSide, kPictureSide},
                [this](const QImage& image) {
                    if (!image.isNull())
                        showPicture(image);
                    child("sheet").cacheAsBitmap();
                    dispatch(COMPLETE);
                });
}

void BossGameQuestionBubble::setTexts(const QString& sentence, const QString& translation)
{
    TextField& korean = child<TextField>("korText");
    korean.setText(translation);
    korean.setY(int(kKoreanBottom - korean.textHeight()));

    const BlankedSentence blanked = blankTargets(sentence);
    TextField& english = child<TextField>("engText");
    english.setText(blanked.text);
    std::vector<TextField::Run> blanks;
    for (const int start : blanked.blanks)
        blanks.push_back({start, int(BlankedSentence::kBlank.size())});
    english.setFormat(blanks, {.letterSpacing = kBlankSpacing});
    english.setY(int(korean.y() - kLineGap - english.textHeight()));

    const double widest = std::max(korean.textWidth(), english.textWidth());
    const int height = kPaddingAndGap + int(korean.textHeight()) + int(english.textHeight());
    Clip& background = child("BossGameQuestionBitmap");
    background.setSize(widest > 300 ? widest + 80 : 400, height);
    background.setY(kBottom - height);
}

void BossGameQuestionBubble::showPicture(const QImage& image)
{
    child("imageSp").add<Bitmap>(image).setSize(kPictureSide, kPictureSide);
}

} // namespace pelinor
