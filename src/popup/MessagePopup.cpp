#include "popup/MessagePopup.h"

#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"

namespace pelinor {
namespace {

constexpr double kMargin = 50;
constexpr double kWidestText = 960; // Longer lines wrap, so that the box stays on the stage.
constexpr double kOneLineHeight = 80;
constexpr double kButtonRow = 150;
// What the box adds around its content, and the least size to which a long text shrinks.
constexpr double kFrameHeight = 98;
constexpr double kTallExtra = 20;
// The box is centred on its content, and its background starts 64 above that: so the content
// may be this high before the background leaves the stage.
constexpr double kTallestContent = Stage::kHeight - 2 * (kMargin + 14);
constexpr int kSmallestFont = 10;
constexpr int kFontStep = 2;

// A long message is shown whole: its text gets smaller until the box fits the stage.
void shrinkToFit(TextField& field, double tallestText)
{
    while (field.textHeight() > tallestText && field.fontSize() > kSmallestFont)
        field.setFontSize(std::max(field.fontSize() - kFontStep, kSmallestFont));
}

} // namespace

void MessagePopup::setPosition(QString message, const MessageOptions& options)
{
    TextField& field = child<TextField>("messageText");
    field.setFontSize(options.fontSize);
    field.setWidth(kWidestText);
    field.setText(message.replace("\\n", "\n"));
    const bool hasButtons = options.hasFirstButton || options.hasSecondButton;
    shrinkToFit(field, kTallestContent - kTallExtra - (hasButtons ? kButtonRow : 0));
    field.setWidth(std::ceil(field.textWidth()) + 1);

    const QSizeF text(field.width(), field.textHeight());
    const bool isTall = text.height() > kOneLineHeight;
    double w = text.width();
    double h = text.height() + (isTall ? kTallExtra : 0);

    if (hasButtons) {
        w = std::max(w, options.hasFirstButton && options.hasSecondButton ? 600. : 350.);
        h += kButtonRow;
        addButtons(options, {w, h});
        field.moveTo(kMargin + (w - text.width()) / 2, (h - text.height()) / 2 - 30);
    } else {
        field.moveTo(kMargin, (h + kMargin - text.height()) / 2 + (isTall ? 0 : 8));
        if (options.selfClose > 0s)
            after(options.selfClose, [this] { answer(POPUP_EVENT_CLOSE); });
    }
    addBackground("PopupMessageBgBitmap", w + 148, h + kFrameHeight);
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
