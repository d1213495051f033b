/*
 * Builds a box with two answer buttons and lowers the shared isBossPopup flag, which
 * PopupContainer::addBossPopup() raises just before showing it.
 */
#include "popup/BossGamePopup.h"

#include "common/Data.h"

namespace pelinor {

void BossGamePopup::setPosition(double x, double y, double width, double height)
{
    // Less the 48 of shadow, the paper is 100 wider than width: 500 for the default 400. The 50
    // added to each button's x therefore centres it on the paper.
    addBackground("PopupMessageBgBitmap", width + 148, height + 48);
    const auto addButton = [&](const QString& frame, Event<> event, double buttonY) {
        KovBtn& button = addAnswerButton("BossGamePopupBtn", frame + "Btn", event);
        button.gotoFrame(frame);
        button.moveTo(50 + (width - button.width()) / 2, buttonY);
    };
    addButton("back", POPUP_EVENT_CONFIRM, 150);
    addButton("continue", POPUP_EVENT_CLOSE, 50);
    moveTo(x, y);
}

void BossGamePopup::answer(Event<> event)
{
    // Lowered before the event goes out, so listeners already find the boss dialog gone.
    data().isBossPopup = false;
    Dialog::answer(event);
}

// Another dialog may take this one's place without an answer.
void BossGamePopup::onDestroy()
{
    data().isBossPopup = false;
}

} // namespace pelinor
