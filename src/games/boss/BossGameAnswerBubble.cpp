#include "games/boss/BossGameAnswerBubble.h"

#include "common/Screen.h"

namespace pelinor {
namespace {

constexpr double kRightEdge = -135;
constexpr double kNarrowestText = 400;
constexpr double kMargins = 84;

} // namespace

void BossGameAnswerBubble::setInputData(const BossQuestion& question,
                                        const std::optional<QImage>& learnerPicture)
{
    TextField& meaning = child<TextField>("korText");
    TextField& word = child<TextField>("engText");
    meaning.setText(question.meaning);
    word.setText(question.word);

    const double width =
        std::max({kNarrowestText, meaning.textWidth(), word.textWidth()}) + kMargins;
    Clip& background = child("BossGameAnswerBitmap");
    background.setWidth(width);
    background.setX(kRightEdge - width);

    if (learnerPicture && learnerPicture->isNull())
        child("member").setVisible(true);
    else if (learnerPicture)
        child("imageSp").add<Bitmap>(*learnerPicture).setSize(kPictureSide, kPictureSide);
    child("sheet").cacheAsBitmap();
}

} // namespace pelinor
