// The platform's soft keyboard, as the input fields hear it. It counts as open while the input
// method shows a panel that takes room on the screen. A desktop has none, so there a field that
// takes the focus never hears it open, and no page moves under the pointer.
#pragma once

#include "runtime/core/Object.h"

#include <QObject>

namespace pelinor {

class InputField;
class Stage;

class SoftKeyboard {
public:
    explicit SoftKeyboard(Stage& stage);
    ~SoftKeyboard();

    bool isOpen() const;
    // For the stage's teardown: from then on no field hears anything.
    void stop();

private:
    friend class InputField;
    void setFocused(InputField& field, bool focused);
    // Tells the field that it has lost the keyboard before telling the next that it has it.
    void update();

    Stage& stage_;
    std::unique_ptr<QObject> connections_ = std::make_unique<QObject>();
    Ref<InputField> focused_;
    Ref<InputField> openFor_;
};

} // namespace pelinor
