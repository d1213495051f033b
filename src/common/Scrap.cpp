#include "common/Scrap.h"

#include "utils/XMLLoader.h"

namespace pelinor {

QString toggleScrap(const QString& vocaIdx, const QString& isScraped)
{
    data().isScraped = isScraped == "Y" ? "N" : "Y";
    data().vocaIdx = vocaIdx;
    xmlLoader().mark(Data::ACT_SCRAP, vocaIdx);
    const QString isScrapedNow = data().isScraped;
    Scraps::getInstance().dispatch(Scraps::TOGGLED, vocaIdx, isScrapedNow);
    return isScrapedNow;
}

void moveWord(const QString& vocaIdx, const QString& isScraped)
{
    data().isScraped = isScraped;
    data().vocaIdx = vocaIdx;
    xmlLoader().onSend(Data::ACT_SCRAP);
}

} // namespace pelinor
