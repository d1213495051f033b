/*
 * Shows one day's type, status, counts and progress, and opens its study screen on a click. The
 * Edition given at construction decides which parts appear and where a click leads. The status
 * clip's frame also carries state: showProgress() may set it to "ready", and destination() reads
 * that label when the day is clicked.
 */
#include "bizCourse/components/BizClip.h"

#include "common/Screen.h"
#include "common/StudyStatus.h"

namespace pelinor {

void BizClip::setInputData(const Xml& day, int dayGroupNum, int dayNum)
{
    // Stored first, because type(), status() and seq() read from it.
    day_ = day;
    gotoFrame(type());
    statusClip_.gotoFrame(status());
    setArtProperty("showsCounts", edition_.showsCounts && !isBoss());
    if (TextField* completeTxt = optionalChild<TextField>("completeTxt")) {
        completeTxt->setNumber(day["cntComplete"].toInt());
        child<TextField>("scrapTxt").setNumber(day["cntScrap"].toInt());
    }
    if (!isBoss() || edition_.bossHasProgress)
        showProgress();
    child<TextField>("dayTxt").setText(seq());
    // A locked day gets its look but no handlers.
    if (status() == "locked")
        return;

    Clip& effect = child("bizClipEffect");
    KovBtn& hit = child<KovBtn>("hit");
    hit.overHandler = [this, &effect] { tween(effect, 0.3s).lastFrame(); };
    hit.outHandler = [this, &effect] { tween(effect, 0.3s).frame(1); };
    hit.onClickWithSound([=, this] {
        // The day's fields are written before the screen opens, since requests take their
        // parameters from Data.
        data().dayOrder = seq();
        data().dayGroupNum = dayGroupNum;
        data().dayNum = dayNum;
        screens().addContent(destination());
    });
}

void BizClip::showProgress()
{
    constexpr double kBarRun = 88;
    if (isReady(status(), dayProgress()))
        statusClip_.gotoFrame("ready");
    setArtProperty("hasProgress", true);
    const int percent = std::clamp(day_["dayProgress"].toInt(), 0, 100);
    // The mask slides 88 units from empty to full: with emptyBarX at -68, 50 percent puts it at
    // -24 and 100 percent at 20.
    if (Clip* mask = optionalChild("maskSp"))
        mask->setX(edition_.emptyBarX + kBarRun * percent / 100);
}

Id BizClip::destination() const
{
    if (isBoss())
        return Data::CONTENT_BOSS_COURSE;
    const bool isUnstarted = statusClip_.currentLabel() == "ready";
    return isUnstarted && edition_.checksKnownWords ? Data::CONTENT_SELECT_WORD_KNOW
                                                    : Data::CONTENT_SELECT_WORD;
}

} // namespace pelinor
