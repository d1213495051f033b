/*
 * Sets up the shared state, opens the first screen once storage may be used, and ties playback to
 * the app's activation. The constructor fills Data, registers the stage listeners and then either
 * opens the loading screen or asks for the permission. onDeactivate() and onActivate() are mirror
 * images: what one stops, the other starts again under the same conditions.
 */
#include "Pelinor.h"

#include "common/BuildSettings.h"
#include "common/Screen.h"
#include "common/components/VideoComponent.h"
#include "games/GameClock.h"
#include "myWord/components/MyWordAutoTimer.h"
#include "popup/AlertPopup.h"
#include "runtime/device/Device.h"
#include "runtime/time/Scheduler.h"

#include <QQuickWindow>

namespace pelinor {
namespace {

// The card review's countdown, unless the learner or a word video has paused it already.
MyWordAutoTimer* runningCardTimer()
{
    // Both handlers ask this, so coming back does not start a countdown that the learner had
    // paused. Null means that there is nothing to switch.
    MyWordAutoTimer* timer = MyWordAutoTimer::existing();
    const bool isVideoUp = data().currentContent == Data::CONTENT_MY_WORDVIDEO;
    return timer && timer->isOnStage() && !isVideoUp && !data().cardAutoPause ? timer : nullptr;
}

} // namespace

Pelinor::Pelinor() : Clip("Pelinor")
{
    // Resets the whole shared state to its defaults, so it has to come before the fields filled in
    // below.
    data() = {};
    data().deviceDetail = device().description();
    data().version = "8.0";
    data().kovURL = buildSettings::siteUrl();

    stage().clearFocus();
    stage().window().setColor(artProperty("backdrop").value<QColor>());
    listen(stage(), Stage::FIRST_PICTURE, [] {
        VideoComponent::getInstance().trickLoad();
        device().keepAwake();
    });
    listen(stage(), Stage::DEACTIVATE, [this] { onDeactivate(); });
    listen(stage(), Stage::ACTIVATE, [this] { onActivate(); });

    mainContainer_.addChild(screens());
    if (device().hasStoragePermission())
        openFirstScreen();
    else
        askForStorage();
}

void Pelinor::askForStorage()
{
    device().requestStoragePermission(*this, [this](bool granted) {
        // The answer is acted on from a 1ms timer, not inside the permission callback itself.
        after(1ms, [this, granted] { granted ? openFirstScreen() : showPermissionAlert(); });
    });
}

void Pelinor::openFirstScreen()
{
    screens().addContent(Data::CONTENT_LOADING);
    busy().setPosition();
    mainContainer_.addChild(busy());
}

void Pelinor::showPermissionAlert()
{
    AlertPopup& alert = AlertPopup::getInstance();
    alert.setPosition();
    alert.addTitle("저장소 권한 확인");
    alert.addMessage("\n저장소 설정을 확인해 주세요.\n"
                     "저장소 권한이 없을 경우학습진행이\n불가능 합니다.\n\n"
                     "[설정] > [애플리케이션] > [펠리노르 기업용] > [권한]\n"
                     "에서 저장공간 권한을 활성화 해주세요.",
                     28);
    addChild(alert);
    alert.messageTxt().setY(55);
    // Without the permission the first screen is not opened, so the alert offers no button to
    // close it.
    alert.closeBtn().setVisible(false);
}

void Pelinor::onDeactivate()
{
    data().isAppActivate = false;
    stage().setQuality(Stage::Quality::Medium);
    sound().onDeactivate();
    VideoComponent::getInstance().onDeactivate();
    if (MyWordAutoTimer* timer = runningCardTimer())
        timer->off();
    // While a boss popup is up the tweens run on in the background, but the game clock below is
    // held in either case.
    if (!data().isBossPopup)
        scheduler().pauseTweens();
    gameClock().hold();
}

void Pelinor::onActivate()
{
    data().isAppActivate = true;
    stage().setQuality(Stage::Quality::Best);
    sound().onActivate();
    VideoComponent::getInstance().onActivate();
    if (MyWordAutoTimer* timer = runningCardTimer())
        timer->on();
    if (!data().isBossPopup)
        scheduler().resumeTweens();
    gameClock().release();
}

} // namespace pelinor
