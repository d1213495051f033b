/*
 * Shows a finished course's stamp and dates, then counts its totals up one by one.
 * onLoadComplete() starts the stamp's loading, whose callback runs celebrate(); that fills the
 * texts and queues three delayed tweens through countUp(). onDestroy() silences what may still be
 * sounding.
 */
#include "clear/CourseClear.h"

#include "common/components/TopComponent.h"

namespace pelinor {

CourseClear::CourseClear() : PageSprite("CourseClear")
{
    child<TopComponent>("topMc");
}

void CourseClear::setPosition(double x, double y, Id id)
{
    addPanel("ClearBg", {14, 99, 1108, 541});
    PageSprite::setPosition(x, y, id);
}

void CourseClear::onLoadComplete(const Xml& reply)
{
    const Xml stats = reply["courseStats"];
    // The callback ignores its bool, so the totals do not depend on its value.
    child<PictureHolder>("stampMc").loadCentred(stats["clearImage"].text(),
                                                {{250, 250}, Qt::transparent},
                                                [this, stats](Bitmap&, bool) { celebrate(stats); });
}

void CourseClear::celebrate(const Xml& stats)
{
    child<TextField>("sDateTxt").setText(stats["studySDate"].text());
    child<TextField>("eDateTxt").setText(stats["studyEDate"].text());
    child<TextField>("daysTxt").setText(stats["studyDays"].text());
    // One after another, with a second's pause between them.
    countUp("studyTxt", stats["cntStudy"].toInt(), 1s);
    // Each count lasts 1s, so the three run from 1s to 2s, 3s to 4s and 5s to 6s.
    countUp("completeTxt", stats["cntComplete"].toInt(), 3s);
    countUp("scrapTxt", stats["cntScraped"].toInt(), 5s);
    child<KovBtn>("nextBtn").withPressFrame().onClick(
        [] { screens().addContent(Data::CONTENT_SELECT_COURSE); });
    sound().playEffectClear(SoundComponent::EFFECT_CLEAR_COURSE);
}

void CourseClear::countUp(const QString& field, int target, Duration delay)
{
    // The sound starts in onStart, when the delay is over, not when the tween is made. int() cuts
    // off fractions on the way, and the last step gives the target itself.
    tween(0, target, 1s)
        .after(delay)
        .linear()
        .onStart([] { sound().playEffect(SoundComponent::EFFECT_SCORE); })
        .onUpdate([&count = child<TextField>(field)](double value) { count.setNumber(int(value)); })
        .onComplete([] { sound().stopEffect(); });
}

void CourseClear::onDestroy()
{
    sound().stopEffectClear();
    sound().stopEffect();
}

} // namespace pelinor
