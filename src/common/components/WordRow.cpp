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
    child<PictureHolder>("imageSp").load(word_["charImage"].text(), {{65, 65}, Qt::white}, {55, 55},
                                         [then](Bitmap& shown, bool isPicture) {
                                             if (isPicture)
                                                 shown.setSize(55, 55);
                                             if (then)
                                                 then();
                                         });
}

} // namespace pelinor
