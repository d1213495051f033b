#include "common/components/WordRow.h"

#include "common/Screen.h"

namespace pelinor {

void WordRow::showWord(const Xml& word, bool loadsPicture)
{
    word_ = word;
    if (TextField* expression = optionalChild<TextField>("wordTxt"))
        expression->setText(word["expression"].text());
    if (loadsPicture)
        loadPicture();
    child<KovBtn>("movBtn").onClick([this] {
        data().vocaIdx = word_["vocaIdx"].text();
        dispatch(VIDEO_CLICK);
    });
}

void WordRow::loadPicture(std::function<void()> then)
{
    // The box that stands in for a picture that failed takes the picture's place exactly.
    child<PictureHolder>("imageSp").loadToSize(word_["charImage"].text(), {{55, 55}, Qt::white},
                                               std::move(then));
}

} // namespace pelinor
