/*
 * Lays out a dialog from the size given to setPosition(), which must therefore come before the
 * message, buttons and image. Each button carries the event it answers with, and answer() decides
 * whether that event also goes through the common dialog handling.
 */
#include "popup/AlertPopup.h"

#include "common/Screen.h"

namespace pelinor {

void AlertPopup::setPosition(double x, double y, double width, double height)
{
    size_ = {width, height};
    layOutFrame({{x, y}, size_});
}

void AlertPopup::addTitle(const QString& text)
{
    child<TextField>("titleText").setText(text);
}

void AlertPopup::addMessage(const QString& text, int fontSize)
{
    TextField& field = messageTxt();
    if (fontSize > 0)
        field.setFontSize(fontSize);
    field.setText(text);
    // Centres the text in the space between the title and the buttons. At a height of 350, a text
    // 40 high starts at 90 + (100 - 40) / 2 = 120.
    field.setY(90 + (size_.height() - 250 - field.textHeight()) / 2);
}

void AlertPopup::addBtn(const QString& caption, int labelFrame, const char* art)
{
    btn_ = addAnswerButton(art, "btn", POPUP_EVENT_CONFIRM);
    btn_->moveTo((size_.width() - btn_->width()) / 2, size_.height() - 140);
    label(*btn_, caption, labelFrame);
}

void AlertPopup::addBtn2(const QString& caption, int labelFrame, const char* art)
{
    KovBtn& second = addAnswerButton(art, "btn2", POPUP_EVENT_CLOSE);
    // Moves the main button from the middle to make room. In a width of 750, two buttons 200 wide
    // start at 150 and 400, centred on the thirds at 250 and 500.
    btn_->setX(size_.width() / 3 - btn_->width() / 2);
    second.moveTo(btn_->x() + size_.width() / 3, btn_->y());
    label(second, caption, labelFrame);
}

void AlertPopup::label(KovBtn& button, const QString& caption, int labelFrame)
{
    constexpr int kLongestFullSizeCaption = 8;
    button.child("btnLabel").gotoFrame(labelFrame);
    TextField& field = button.child<TextField>("txt");
    field.setText(caption);
    if (caption.size() > kLongestFullSizeCaption)
        field.setFontSize(30);
}

void AlertPopup::addImage(const QString& mediaPath)
{
    constexpr QSize kImageBox(800, 380);
    if (!picture_)
        picture_ = add<PictureHolder>();
    picture_->load(mediaPath, {{700, 300}, Qt::yellow}, kImageBox,
                   [this](Bitmap& shown, bool isPicture) {
                       if (isPicture)
                           KovUtil::resizeRect(shown, kImageBox);
                       // This also places the placeholder, whose top depends on the popup's height
                       // alone: 200 at a height of 750. A real picture is centred by its own
                       // height, then lowered by 20.
                       picture_->moveTo((size_.width() - shown.width()) / 2,
                                        isPicture ? (size_.height() - shown.height()) / 2 + 20
                                                  : (size_.height() - 350) / 2);
                   });
}

// The update offer stays up while the learner visits the store.
void AlertPopup::answer(Event<> event)
{
    // Only the confirming button is exempt; closing the offer still goes through Dialog::answer().
    const bool isStoreButton =
        data().popupName == PopupContainer::POPUP_UPDATE && event.name == POPUP_EVENT_CONFIRM.name;
    if (isStoreButton)
        dispatch(event);
    else
        Dialog::answer(event);
}

} // namespace pelinor
