/*
 * Keeps Data, the service and the stars in step when a word changes lists. Both setters write Data
 * and then mark the word through the loader; toggling also dispatches an event, which followers
 * filter by word.
 */
#include "common/Scrap.h"

#include "utils/XMLLoader.h"

namespace pelinor {

void followScraps(Object& star, std::function<QString()> word,
                  std::function<void(const QString& isScraped)> show)
{
    star.listen(Scraps::getInstance(), Scraps::TOGGLED,
                [word = std::move(word), show = std::move(show)](const QString& toggled,
                                                                 const QString& isScraped) {
                    // `word` is asked at each event, so a star given another word needs no new
                    // listener.
                    if (toggled == word())
                        show(isScraped);
                });
}

void toggleScrap(const QString& vocaIdx, const QString& isScraped)
{
    // Anything but "Y", an empty mark included, becomes "Y".
    data().isScraped = isScraped == "Y" ? "N" : "Y";
    data().vocaIdx = vocaIdx;
    xmlLoader().mark(Data::ACT_SCRAP, vocaIdx);
    Scraps::getInstance().dispatch(Scraps::TOGGLED, vocaIdx, data().isScraped);
}

void moveWord(const QString& vocaIdx, const QString& isScraped)
{
    data().isScraped = isScraped;
    data().vocaIdx = vocaIdx;
    xmlLoader().mark(Data::ACT_SCRAP, vocaIdx);
}

} // namespace pelinor
