#include "common/components/WordRow.h"

#include "common/Screen.h"

namespace pelinor {

void WordRow::showWord(const Xml& word)
{
    word_ = word;
    if (TextField* expression = optionalChild<TextField>("wordTxt"))
        expression->setText(word["expression"].text());
    child<PictureHolder>("imageSp").load(word["charImage"].text(), {{65, 65}, Qt::white}, {55, 55},
                                         [](Bitmap& shown, bool isPicture) {
                                             if (isPicture)
                                                 shown.setSize(55, 55);
                                         });
    child<KovBtn>("movBtn").onClick([this] {
        data().vocaIdx = word_["vocaIdx"].text();
        dispatch(VIDEO_CLICK);
    });
}

} // namespace pelinor
