#include "content/SetupContainer.h"

#include "common/UserSettings.h"
#include "common/components/TopComponent.h"
#include "common/components/VolumeController.h"
#include "content/StudyReset.h"

namespace pelinor {
namespace {

const QStringList kSpeeds{"slow", "normal", "fast"};

// The learner's key is all that a request needs to act as them, so the screen shows only its
// last digits: enough to tell two learners apart, and no use to whoever reads them off it.
QString shownLearnerTag()
{
    constexpr int kShownDigits = 4;
    return data().pIdx.right(kShownDigits);
}

} // namespace

SetupContainer::SetupContainer() : PageSprite("SetupContainer")
{
    setAlpha(0);
    child<TopComponent>("topMc");
}

void SetupContainer::setPosition(double x, double y, Id id)
{
    busy().addLoading();
    PageSprite::setPosition(x, y, id);
}

void SetupContainer::onLoadComplete(const Xml& settings)
{
    storeUserSettings(settings);
    busy().removeLoading();
    child<TextField>("verText").setText("ver. " + data().version + '.' + shownLearnerTag());
    wireSlider("musicController", &Data::musicVolume);
    wireSlider("soundController", &Data::soundVolume);
    wireButtons();
    lightButtons();
    setAlpha(1);
}

void SetupContainer::wireSlider(const char* name, double Data::*volume)
{
    VolumeController& slider = child<VolumeController>(name);
    // In the background Data holds zeros, and the real volumes come back with the app.
    const auto show = [&slider, volume] { slider.setCursorX(int(data().*volume)); };
    show();
    slider.listen(stage(), Stage::ACTIVATE, show);
    listen(slider, VolumeController::OUTPUT_VOLUME, [this, &slider, volume] {
        data().*volume = slider.cursorX();
        sound().setBgmVolume();
        sound().setEffectVolume();
        send();
    });
}

void SetupContainer::wireButtons()
{
    child<KovBtn>("cardBtn_auto").onClick([this] {
        change(&Data::cardAuto, data().cardAuto == 0 ? 1 : 0);
    });
    for (int speed = 0; speed < kSpeeds.size(); ++speed) {
        child<KovBtn>("cardBtn_" + kSpeeds[speed]).onClick([this, speed] {
            if (data().cardAuto != 0)
                change(&Data::cardSpeed, speed);
        });
        child<KovBtn>("mGameBtn_" + kSpeeds[speed]).onClick([this, speed] {
            change(&Data::gameSpeed, speed);
        });
    }
    child<KovBtn>("resetBtn").onClick([this] {
        popups().addPopup(PopupContainer::POPUP_RESET);
        listen(popups(), PopupContainer::POPUP_EVENT_CONFIRM,
               [] { StudyReset::getInstance().start(); });
    });
}

void SetupContainer::change(int Data::*setting, int value)
{
    data().*setting = value;
    lightButtons();
    send();
}

void SetupContainer::send()
{
    playButtonSound();
    xmlLoader().mark(Data::ACT_SETUP, {}); // Each change carries all the settings.
    // A refusal is told even if the learner has left by then.
    xmlLoader().await(rootOwner(), Data::ACT_SETUP, [](const Xml& reply) {
        if (const auto refusal = refusalIn(reply))
            popups().addMessage(*refusal);
    });
}

void SetupContainer::lightButtons()
{
    const auto light = [this](const QString& name, bool isOn) {
        child(name).gotoFrame(isOn ? "on" : "off");
    };
    const bool isAuto = data().cardAuto == 1;
    light("cardBtn_auto", isAuto);
    for (int speed = 0; speed < kSpeeds.size(); ++speed) {
        light("cardBtn_" + kSpeeds[speed], isAuto && data().cardSpeed == speed);
        light("mGameBtn_" + kSpeeds[speed], data().gameSpeed == speed);
    }
}

} // namespace pelinor
