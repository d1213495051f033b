#include "popup/MessagePopup.h"

#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"

namespace pelinor {
namespace {

constexpr double kMargin = 50;
constexpr double kWidestText = 960; // Longer lines wrap, so that the box stays on the stage.
constexpr double kOneLineHeight = 80;
constexpr double kButtonRow = 150;

} // namespace

void MessagePopup::setPosition(QString message, const MessageOptions& options)
{
    TextField& field = child<TextField>("messageText");
    field.setFontSize(options.fontSize);
    field.setWidth(kWidestText);
    field.setText(message.replace("\\n", "\n"));
    field.setWidth(std::ceil(field.textWidth()) + 1);

    const QSizeF text(field.width(), field.textHeight());
    const bool isTall = text.height() > kOneLineHeight;
    double w = text.width();
    double h = text.height() + (isTall ? 20 : 0);

    if (options.hasFirstButton || options.hasSecondButton) {
        w = std::max(w, options.hasFirstButton && options.hasSecondButton ? 600. : 350.);
        h += kButtonRow;
        addButtons(options, {w, h});
        field.moveTo(kMargin + (w - text.width()) / 2, (h - text.height()) / 2 - 30);
    } else {
        field.moveTo(kMargin, (h + kMargin - text.height()) / 2 + (isTall ? 0 : 8));
        if (options.selfClose > 0s)
            after(options.selfClose, [this] { answer(POPUP_EVENT_CLOSE); });
    }
    addBackground("PopupMessageBgBitmap", w + 148, h + 98);
    moveTo(int((Stage::kWidth - w) / 2) - kMargin, int((Stage::kHeight - h) / 2) - kMargin);
}

void MessagePopup::addButtons(const MessageOptions& options, QSizeF content)
{
    const double spread = options.hasFirstButton && options.hasSecondButton ? 160 : 0;
    const auto addButton = [&](const char* name, Event<> event, const QString& caption,
                               double shift) {
        KovBtn& button = addAnswerButton("AlertPopupBtn", name, event);
        button.child("btnLabel").gotoFrame(caption);
        button.moveTo(kMargin + (content.width() - button.width()) / 2 + shift,
                      content.height() - 70);
    };
    if (options.hasFirstButton)
        addButton("btn", POPUP_EVENT_CONFIRM, options.firstCaption, -spread);
    if (options.hasSecondButton)
        addButton("btn2", POPUP_EVENT_CLOSE, options.secondCaption, spread);
}

} // namespace pelinor
