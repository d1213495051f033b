#include "clear/components/DayClearListClip.h"

#include "common/Scrap.h"
#include "common/components/KovBtn.h"

namespace pelinor {

void DayClearListClip::setInputData(const Xml& word)
{
    showWord(word);
    child<KovBtn>("scrapBtn").onClickWithSound([this, vocaIdx = word["vocaIdx"].text()] {
        showScrap(toggleScrap(vocaIdx, isScraped_));
    });
    showScrap(word["isScraped"].text());
}

void DayClearListClip::showScrap(const QString& isScraped)
{
    isScraped_ = isScraped;
    child("scrapBtn").gotoFrame(isScraped == "Y" ? 2 : 1);
}

} // namespace pelinor
