// A word of the day just cleared, with its scrap toggle.
#pragma once

#include "common/components/WordRow.h"

namespace pelinor {

class DayClearListClip : public WordRow {
public:
    DayClearListClip() : WordRow("DayClearListClip") {}

    void setInputData(const Xml& word);

private:
    void showScrap(const QString& isScraped);

    QString isScraped_;
};

} // namespace pelinor
