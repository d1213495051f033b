// The base of the dialogs. A dialog reports the learner's answer and then destroys itself; the
// popup layer decides what the answer does.
#pragma once

#include "common/components/KovBtn.h"

namespace pelinor {

struct DialogEvents {
    // The main button.
    static constexpr Event<> POPUP_EVENT_CONFIRM{"POPUP_EVENT_CONFIRM"};
    // Close, cancel, continue, or a message that closed itself.
    static constexpr Event<> POPUP_EVENT_CLOSE{"POPUP_EVENT_CLOSE"};
};

class Dialog : public Clip, public DialogEvents {
public:
    using Clip::Clip;

    // What the learner sees as the box, without its shadow. Its top left is the dialog's origin.
    QSizeF paperSize() const { return paperSize_; }

protected:
    // Places a dialog that has a title bar, and gives it its background and its "closeBtn".
    void layOutFrame(const QRectF& frame);
    void addBackground(const char* art, double width, double height);
    // A button with a "btnBg" that gives this answer, with the button sound.
    KovBtn& addAnswerButton(const char* art, const QString& name, Event<> event);

    virtual void answer(Event<> event);

private:
    QSizeF paperSize_;
};

} // namespace pelinor
