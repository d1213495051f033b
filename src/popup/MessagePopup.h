// A box that sizes itself to a message and centres itself on the stage.
#pragma once

#include "popup/Dialog.h"
#include "runtime/core/Singleton.h"

namespace pelinor {

struct MessageOptions {
    // The captions are frames of the button's art: "확인", "취소", "다시보기" or "리스트보기".
    bool hasFirstButton = false;
    QString firstCaption = "확인";
    bool hasSecondButton = false;
    QString secondCaption = "취소";
    // When a box without buttons closes itself; 0 keeps it up.
    Duration selfClose = 2000ms;
    int fontSize = 40;
};

class MessagePopup : public Dialog, public Singleton<MessagePopup> {
public:
    MessagePopup() : Dialog("MessagePopup") {}

    // A backslash followed by "n", as the service writes it, breaks the line.
    void setPosition(QString message, const MessageOptions& options = {});

private:
    void addButtons(const MessageOptions& options, QSizeF content);
};

} // namespace pelinor
