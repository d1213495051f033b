#include "runtime/display/PointerRouter.h"

#include "runtime/display/InputField.h"
#include "runtime/display/ItemTree.h"
#include "runtime/display/Items.h"
#include "runtime/display/Stage.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QWheelEvent>

namespace pelinor {
namespace {

bool takesInput(const QQuickItem& item)
{
    if (const auto* clip = qobject_cast<const ClipItem*>(&item); clip && clip->blocksInput)
        return true;
    const Node* node = Node::of(&item);
    if (!node)
        return false;
    constexpr std::array events{Node::PRESS.name,     Node::RELEASE.name,  Node::CLICK.name,
                                Node::ROLL_OVER.name, Node::ROLL_OUT.name, Node::WHEEL.name};
    return node->handlesOwnInput() ||
           std::ranges::any_of(events, [node](auto each) { return node->hasListener(each); });
}

// A hand shows over a node that asks for one, even where the node takes no input and a press goes
// to what lies beneath.
bool takesInputOrShowsHand(const QQuickItem& item)
{
    const Node* node = Node::of(&item);
    return (node && node->hasHandCursor()) || takesInput(item);
}

QQuickItem* hit(QQuickItem& item, QPointF scenePosition, bool (*wanted)(const QQuickItem&))
{
    const Node* node = Node::of(&item);
    const bool isHidden =
        !item.isVisible() || (item.opacity() <= 0 && !(node && node->isInputWhileTransparent()));
    if (isHidden || (node && !node->isInputEnabled()))
        return nullptr;
    const auto covers = [&] {
        const QRectF area =
            item.size().isEmpty() ? itemTree::extent(item) : QRectF(QPointF(), item.size());
        const QPointF local = item.mapFromScene(scenePosition);
        // An item scaled to nothing maps every point to one, and so doesn't map back.
        return area.contains(local) &&
               (item.mapToScene(local) - scenePosition).manhattanLength() < 1;
    };
    if (item.clip() && !covers())
        return nullptr;
    // What lies within a node that Qt gives its input to is that node's own, and not always ours to
    // look into: the web engine's items come from a library built without type information, which
    // the sanitizers' checks of each call on them take for a broken object.
    if (!(node && node->handlesOwnInput())) {
        const QList<QQuickItem*> children = itemTree::childrenBottomToTop(item);
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            if (QQuickItem* found = hit(**child, scenePosition, wanted))
                return found;
        }
    }
    return wanted(item) && covers() ? &item : nullptr;
}

Node* nodeOf(QQuickItem* item)
{
    while (item && !Node::of(item))
        item = item->parentItem();
    return item ? Node::of(item) : nullptr;
}

Qt::CursorShape cursorOver(const Node& node)
{
    if (dynamic_cast<const InputField*>(&node))
        return Qt::IBeamCursor;
    return node.hasHandCursor() ? Qt::PointingHandCursor : Qt::ArrowCursor;
}

} // namespace

PointerRouter::PointerRouter(Stage& stage) : stage_(stage)
{
    stage_.window().installEventFilter(this);
}

Node& PointerRouter::nodeAt(QPointF position) const
{
    Node* node = nodeOf(hit(stage_.item(), stage_.item().mapToScene(position), takesInput));
    return node ? *node : stage_;
}

bool PointerRouter::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        event->ignore(); // Qt sends an ignored touch again as mouse input.
        return true;
    case QEvent::TouchCancel:
    case QEvent::Leave:
        leave();
        return false;
    case QEvent::Wheel:
        return turnWheel(*static_cast<QWheelEvent*>(event));
    case QEvent::MouseButtonDblClick: // Follows a press, which has been routed.
        return !qtHasPointer_;
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        break;
    default:
        return false;
    }

    const auto& mouse = *static_cast<QMouseEvent*>(event);
    move(mouse.position());
    if (event->type() == QEvent::MouseMove)
        return !qtHasPointer_ && !(hovered_ && hovered_->handlesOwnInput());
    if (mouse.button() != Qt::LeftButton)
        return true;
    if (event->type() == QEvent::MouseButtonPress) {
        press();
        return !qtHasPointer_;
    }
    release();
    return !std::exchange(qtHasPointer_, false);
}

void PointerRouter::move(QPointF windowPosition)
{
    position_ = stage_.item().mapFromScene(windowPosition);
    if (!stage_.item().contains(position_)) {
        if (hovered_ || pressed_)
            leave();
        return;
    }
    // What shows the pointer's shape is, more often than not, also what takes the input.
    QQuickItem* shaping = hit(stage_.item(), windowPosition, takesInputOrShowsHand);
    Node* shaper = nodeOf(shaping);
    hover(shaper && takesInput(*shaping) ? *shaper : nodeAt(position_));
    const Qt::CursorShape shape = shaper ? cursorOver(*shaper) : Qt::ArrowCursor;
    if (stage_.window().cursor().shape() != shape)
        stage_.window().setCursor(shape);
}

bool PointerRouter::turnWheel(const QWheelEvent& wheel)
{
    move(wheel.position());
    if (hovered_ && hovered_->handlesOwnInput())
        return false;
    for (Node* node = hovered_.get(); node; node = node->parent()) {
        if (node->hasListener(Node::WHEEL.name)) {
            node->dispatch(Node::WHEEL, wheel.angleDelta().y());
            break;
        }
    }
    return true;
}

void PointerRouter::press()
{
    if (!hovered_)
        return;
    pressed_ = hovered_;
    qtHasPointer_ = pressed_->handlesOwnInput();
    showPressed(true);
    QGuiApplication::inputMethod()->commit();
    if (pressed_)
        bubble(*pressed_, Node::PRESS);
}

void PointerRouter::release()
{
    showPressed(false);
    const Ref<Node> pressed = std::exchange(pressed_, {});
    Node& target = hovered_ ? *hovered_ : stage_;
    bubble(target, Node::RELEASE);
    if (pressed.get() == &target)
        bubble(target, Node::CLICK);
    // Only now, because a form moves when it loses the focus, and would slide from under the press.
    if (!qtHasPointer_)
        stage_.clearFocus();
}

void PointerRouter::leave()
{
    hover({});
    pressed_ = {};
    stage_.dispatch(Stage::POINTER_LEAVE);
}

void PointerRouter::hover(Ref<Node> node)
{
    if (node.get() == hovered_.get())
        return;
    const Ref<Node> left = std::exchange(hovered_, node);
    showPressed(node.get() == pressed_.get());
    if (left)
        bubble(*left, Node::ROLL_OUT);
    if (node)
        bubble(*node, Node::ROLL_OVER);
}

void PointerRouter::showPressed(bool pressed)
{
    if (auto* clip = pressed_ ? qobject_cast<ClipItem*>(&pressed_->item()) : nullptr)
        clip->setPressed(pressed);
}

void PointerRouter::bubble(Node& target, Event<PointerEvent> event)
{
    // The path is fixed first: a listener may take the target off the stage.
    std::vector<Node*> path;
    for (Node* node = &target; node; node = node->parent())
        path.push_back(node);
    for (Node* node : path)
        node->dispatch(event, {target, *node, position_});
}

} // namespace pelinor
