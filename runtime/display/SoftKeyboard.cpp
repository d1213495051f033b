/*
 * Turns changes in Qt's input method and in the focus of input fields into KEYBOARD_OPEN and
 * KEYBOARD_CLOSE events. Both sources end in update(), which compares the field that should have
 * the keyboard now with openFor_, the one last told, and dispatches only when they differ.
 */
#include "runtime/display/SoftKeyboard.h"

#include "runtime/display/InputField.h"
#include "runtime/display/Stage.h"

#include <QGuiApplication>
#include <QInputMethod>

namespace pelinor {

SoftKeyboard::SoftKeyboard(Stage& stage) : stage_(stage)
{
    QInputMethod* method = QGuiApplication::inputMethod();
    QObject::connect(method, &QInputMethod::visibleChanged, connections_.get(),
                     [this] { update(); });
    QObject::connect(method, &QInputMethod::keyboardRectangleChanged, connections_.get(),
                     [this] { update(); });
}

SoftKeyboard::~SoftKeyboard() = default;

bool SoftKeyboard::isOpen() const
{
    const QInputMethod* method = QGuiApplication::inputMethod();
    return method->isVisible() && !method->keyboardRectangle().isEmpty();
}

void SoftKeyboard::stop()
{
    // Destroying the context object cuts both signal connections, and the null pointer then turns
    // setFocused() away.
    connections_.reset();
}

void SoftKeyboard::setFocused(InputField& field, bool focused)
{
    if (!connections_)
        return;
    // A field clears the entry only if it is still its own, so a late report of lost focus can't
    // wipe out the field that has just gained it.
    if (focused)
        focused_ = field;
    else if (focused_.get() == &field)
        focused_ = {};
    update();
}

void SoftKeyboard::update()
{
    InputField* const field = isOpen() ? focused_.get() : nullptr;
    if (openFor_.get() == field)
        return;
    // Stored before any event goes out, so that a listener that leads back here compares with the
    // new state.
    const Ref<InputField> left = std::exchange(openFor_, field ? Ref(*field) : Ref<InputField>());
    if (left) {
        left->dispatch(InputField::KEYBOARD_CLOSE);
        // Closed by its own key, it leaves the focus where it was; a tap must open it again.
        if (!field && left.get() == focused_.get())
            stage_.clearFocus();
    }
    // Checked again, because a listener to the close may have changed who has the keyboard.
    if (field && openFor_.get() == field)
        field->dispatch(InputField::KEYBOARD_OPEN);
}

} // namespace pelinor
