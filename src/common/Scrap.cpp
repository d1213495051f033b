#include "common/Scrap.h"

#include "utils/XMLLoader.h"

namespace pelinor {

QString toggleScrap(const QString& vocaIdx, const QString& isScraped)
{
    data().isScraped = isScraped == "Y" ? "N" : "Y";
    data().vocaIdx = vocaIdx;
    xmlLoader().onSend(Data::ACT_SCRAP);
    return data().isScraped;
}

} // namespace pelinor
