// A `TextInput` of the art. The Tab key visits the fields in the order in which they are drawn.
#pragma once

#include "runtime/display/Node.h"

#include <QObject>

namespace pelinor {

class InputField : public Node {
public:
    // The learner has changed the text, or the syllable being composed.
    static constexpr Event<> CHANGE{"CHANGE"};
    static constexpr Event<> FOCUS_IN{"FOCUS_IN"};
    static constexpr Event<> FOCUS_OUT{"FOCUS_OUT"};
    // A soft keyboard has come up for this field: it opened while the field had the focus, or the
    // field took the focus while it was up. KEYBOARD_CLOSE follows when it goes down, which takes
    // the focus, or when the field gives the focus up. A desktop has no soft keyboard.
    static constexpr Event<> KEYBOARD_OPEN{"KEYBOARD_OPEN"};
    static constexpr Event<> KEYBOARD_CLOSE{"KEYBOARD_CLOSE"};
    // The Enter key.
    static constexpr Event<> SUBMIT{"SUBMIT"};

    explicit InputField(Art art);
    ~InputField() override;

    // Without the syllable being composed, which any press of the pointer completes.
    QString text() const;
    void setText(const QString& text);
    bool isEmpty() const;
    bool hasFocus() const;
    void takeFocus();

    // Other characters are dropped as they are typed, pasted or composed.
    void setAccepted(std::function<bool(QChar)> isAccepted);
    void setMaxLength(int length);

    bool handlesOwnInput() const override { return true; }

private:
    class Filter;
    std::unique_ptr<Filter> filter_;
};

} // namespace pelinor
