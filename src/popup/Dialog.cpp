/*
 * Gives dialogs their background, close button and answer buttons. Every press made here goes
 * through the virtual answer(), so a subclass can act before the event is dispatched and the
 * dialog destroyed.
 */
#include "popup/Dialog.h"

namespace pelinor {

void Dialog::layOutFrame(const QRectF& frame)
{
    setFrame(frame);
    addBackground("PopupComponentsBgBitmap", frame.width() + 48, frame.height() + 34);
    KovBtn& closeBtn = child<KovBtn>("closeBtn");
    closeBtn.moveTo(frame.width() - 80, 11);
    closeBtn.withPressFrame().onClickWithSound([this] { answer(POPUP_EVENT_CLOSE); });
}

void Dialog::addBackground(const char* art, double width, double height)
{
    // Where the art draws its paper, and how much larger than the paper the shadow makes it.
    constexpr QPointF kPaperAt(11, 14);
    constexpr QSizeF kShadowRoom(48, 34);

    Node& background = create<Node>(art);
    // The negative offset puts the paper, not its shadow, at the dialog's origin. A 770 by 535
    // frame asks for an 818 by 569 background, which leaves a paper of 770 by 535 again.
    background.setFrame(QRectF(-kPaperAt, QSizeF(width, height)));
    paperSize_ = QSizeF(width, height) - kShadowRoom;
    // Index 0 keeps the background behind children that were added earlier.
    addChildAt(background, 0);
}

KovBtn& Dialog::addAnswerButton(const char* art, const QString& name, Event<> event)
{
    KovBtn& button = add<KovBtn>(art);
    button.setName(name);
    return button.withPressFrame(button.child("btnBg")).onClickWithSound([this, event] {
        answer(event);
    });
}

void Dialog::answer(Event<> event)
{
    dispatch(event);
    destroy();
}

} // namespace pelinor
