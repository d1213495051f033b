/*
 * Shows a word with its scrap button and keeps the button in step with scrap changes made
 * elsewhere, through followScraps().
 */
#include "clear/components/DayClearListClip.h"

#include "common/Scrap.h"
#include "common/components/KovBtn.h"

namespace pelinor {

void DayClearListClip::setInputData(const Xml& word)
{
    showWord(word);
    const QString vocaIdx = word["vocaIdx"].text();
    // isScraped_ is read at the click, so the toggle starts from the latest state.
    child<KovBtn>("scrapBtn").onClickWithSound([this, vocaIdx] {
        toggleScrap(vocaIdx, isScraped_);
    });
    // A list may hold the word twice.
    followScraps(
        *this, [vocaIdx] { return vocaIdx; },
        [this](const QString& isScraped) { showScrap(isScraped); });
    showScrap(word["isScraped"].text());
}

void DayClearListClip::showScrap(const QString& isScraped)
{
    isScraped_ = isScraped;
    // Only "Y" counts as scrapped; other text shows frame 1.
    child("scrapBtn").gotoFrame(isScraped == "Y" ? 2 : 1);
}

} // namespace pelinor
