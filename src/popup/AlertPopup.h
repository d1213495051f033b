// A dialog with a title, a message, a close button and up to two buttons of its own.
#pragma once

#include "common/components/PictureHolder.h"
#include "popup/Dialog.h"
#include "runtime/core/Singleton.h"
#include "runtime/display/TextField.h"

namespace pelinor {

class AlertPopup : public Dialog, public Singleton<AlertPopup> {
public:
    AlertPopup() : Dialog("AlertPopup") {}

    void setPosition(double x = 193, double y = 145, double width = 750, double height = 350);
    void addTitle(const QString& text);
    // A size of 0 keeps the one drawn.
    void addMessage(const QString& text, int fontSize = 0);
    void addBtn(const QString& caption, int labelFrame = 1, const char* art = "AlertPopupBtn");
    // Goes beside the main button, which must be there, and answers like the close button.
    void addBtn2(const QString& caption, int labelFrame = 1, const char* art = "AlertPopupBtn");
    void removeBtn() { btn_.destroy(); }
    void addImage(const QString& mediaPath);

    TextField& messageTxt() { return child<TextField>("messageText"); }
    KovBtn& closeBtn() { return child<KovBtn>("closeBtn"); }

private:
    void answer(Event<> event) override;
    void label(KovBtn& button, const QString& caption, int labelFrame);

    QSizeF size_;
    Ref<KovBtn> btn_;
    Ref<PictureHolder> picture_;
};

} // namespace pelinor
