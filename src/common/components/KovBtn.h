// The base of every button: a clip with three handler slots, any of which may stay empty.
#pragma once

#include "runtime/display/Clip.h"

namespace pelinor {

class KovBtn : public Clip {
public:
    using Handler = std::function<void()>;

    explicit KovBtn(Art art);

    // Wires the slots, which are read when the input comes. An unwired button takes no input.
    void addEvent();
    // Unwires and empties them.
    void removeEvent();

    // Each of these fills slots and wires the button.
    KovBtn& onClick(Handler handler);
    // The same, with the button sound first.
    KovBtn& onClickWithSound(Handler handler);
    // Shows frame 2 of the button, or of a clip in it, while it is held down.
    KovBtn& withPressFrame() { return withPressFrame(*this); }
    KovBtn& withPressFrame(Clip& face);
    // Tweens to the last frame when pressed and back when let go; a click jumps back.
    KovBtn& withPressTween();

    Handler overHandler; // Pressed.
    Handler outHandler;  // Released, or left by the pointer.
    Handler clickHandler;

private:
    std::vector<Handle> wiring_;
};

} // namespace pelinor
