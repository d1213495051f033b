// A word's card in the carousel. Only the active card, the centred one at rest, takes taps.
#pragma once

#include "common/components/KovBtn.h"
#include "runtime/net/Xml.h"

namespace pelinor {

class CardClip : public Clip {
public:
    // Its pictures, or their stand-ins, are in place.
    static constexpr Event<> COMPLETE{"COMPLETE"};

    CardClip();

    void setInputData(const Xml& word);
    void setIsActivate(bool active);

private:
    void showWord();
    void loadPictures();
    void showStamp(const QString& isScraped);
    void toggleStamp();
    void shine();

    Xml word_;
    QString isScraped_;
    KovBtn& stamp_ = child<KovBtn>("scrapSp");
};

} // namespace pelinor
