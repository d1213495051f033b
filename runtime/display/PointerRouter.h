// Turns the window's mouse and touch input into the pointer events of nodes.
#pragma once

#include "runtime/display/Node.h"

#include <QObject>

class QWheelEvent;

namespace pelinor {

class Stage;

class PointerRouter : public QObject {
public:
    explicit PointerRouter(Stage& stage);

    QPointF position() const { return position_; }
    // The node that a press at this point of the stage would go to: at worst the stage itself.
    Node& nodeAt(QPointF position) const;
    // Ends a press without a click, as when the pointer leaves the stage.
    void leave();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void move(QPointF windowPosition);
    bool turnWheel(const QWheelEvent& wheel);
    void press();
    void release();
    void hover(Ref<Node> node);
    void showPressed(bool pressed);
    void bubble(Node& target, Event<PointerEvent> event);

    Stage& stage_;
    QPointF position_;
    Ref<Node> hovered_;
    Ref<Node> pressed_;
    bool qtHasPointer_ = false;
};

} // namespace pelinor
