// One reel: it shows one character of a cyclic list at its centre line, and is turned by dragging.
#pragma once

#include "runtime/display/Node.h"

namespace pelinor {

class SpinnerClip : public Node {
public:
    SpinnerClip(const QString& characters, QChar start);

    // While the reel moves: the character nearest the centre line.
    QChar getText() const { return characterAt(0); }
    // No more drags start; one under way finishes.
    void eventDestroy() { unlisten(hit_, PRESS); }

private:
    QChar characterAt(int offset) const;
    void showCharacters();
    void press();
    void onFrame();
    void moveSpinner();

    Node& slots_ = child<Node>("slots");
    Node& hit_ = child<Node>("hit");
    QString boxTxtGroup_;
    qsizetype startNum_;
    double dis_ = 0; // Points a frame, positive upwards.
    double lastPointerY_ = 0;
    bool isHeld_ = false;
    Handle turning_;
};

} // namespace pelinor
