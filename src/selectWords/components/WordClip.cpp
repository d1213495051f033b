/*
 * Shows a numbered tab at its word's status frame and animates it as it is chosen or released.
 */
#include "selectWords/components/WordClip.h"

#include "common/Screen.h"

namespace pelinor {

WordClip::WordClip(const QString& status, int number, std::function<void()> onPress)
    : Clip("WordClip")
{
    gotoFrame(status);
    child<TextField>("wordTxt").setNumber(number);
    KovBtn& hit = child<KovBtn>("hit");
    hit.overHandler = std::move(onPress);
    hit.addEvent();
}

void WordClip::onActivate()
{
    tween(child("wordClip"), 0.2s).lastFrame();
    // The chosen tab takes no taps until onDeactivate() turns them on again.
    setInputEnabled(false);
    parent()->addChild(*this);
}

void WordClip::onDeactivate()
{
    tween(child("wordClip"), 0.2s).frame(1);
    setInputEnabled(true);
}

} // namespace pelinor
