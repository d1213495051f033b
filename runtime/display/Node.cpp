/*
 * Wraps a Qt Quick item as a node with position, scale, art properties and children. Two trees run
 * side by side: the items' tree decides what is drawn, and the ownership kept by Object decides
 * what lives. addChildAt() and settleOwner() bring the two into line, while removeFromParent()
 * changes only the drawn one. A table from item to node lets parent() climb the items and find the
 * nodes among them.
 */
#include "runtime/display/Node.h"

#include "runtime/Runtime.h"
#include "runtime/display/ItemTree.h"
#include "runtime/display/Library.h"
#include "runtime/display/Stage.h"
#include "runtime/time/Scheduler.h"

#include <QMatrix4x4>
#include <QQmlProperty>
#include <QQuickItem>

#include <unordered_map>

namespace pelinor {
namespace {

// Holds plain pointers and owns neither side, so each node must take out its own entry.
std::unordered_map<const QQuickItem*, Node*> nodesByItem;

} // namespace

Art::Art(const char* symbol) : Art(stage().library().instantiate(symbol)) {}
Art::Art(std::unique_ptr<QQuickItem> item) : owned_(std::move(item)), item_(owned_.get()) {}
// Leaves owned_ null, which marks art that belongs to a larger drawing; detach() and
// destroyChildren() go by it.
Art::Art(QQuickItem& drawnChild) : item_(&drawnChild) {}
Art::Art(Art&&) noexcept = default;
Art::~Art() = default;

// Kept apart from the item's own scale and rotation, which stay the art's to bind.
class Node::Pose : public QQuickTransform {
public:
    using QQuickTransform::QQuickTransform;

    void set(double Pose::*field, double value)
    {
        if (std::exchange(this->*field, value) != value)
            update();
    }

    void applyTo(QMatrix4x4* matrix) const override
    {
        // The last call acts on a point first, so scaling comes before rotation. With scaleX 2 and
        // 90 degrees, (1, 0) goes to (2, 0) and then to (0, 2); the other order would give (0, 1).
        matrix->rotate(float(rotation), 0, 0, 1);
        matrix->scale(float(scaleX), float(scaleY));
    }

    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;
};

Node::Node() : Node(std::make_unique<QQuickItem>()) {}

Node::Node(Art art) : art_(std::move(art)), item_(art_.item_)
{
    // A second node on the same item replaces the first one here.
    nodesByItem[item_] = this;
}

Node::~Node()
{
    // The entry may by now belong to a later node on the same item, and must then stay. The item
    // serves only as a key, so it needn't be alive.
    if (of(item_) == this)
        nodesByItem.erase(item_);
}

Node* Node::of(const QQuickItem* item)
{
    const auto found = nodesByItem.find(item);
    return found == nodesByItem.end() ? nullptr : found->second;
}

Node::Pose& Node::pose()
{
    // Made at the first change of scale or rotation. Until then the getters answer 1 and 0 without
    // it.
    if (!pose_) {
        pose_ = new Pose(item_);
        pose_->appendToItem(item_);
    }
    return *pose_;
}

QString Node::name() const
{
    return item_->objectName();
}

void Node::setName(const QString& name)
{
    item_->setObjectName(name);
}

double Node::x() const
{
    return item_->x();
}

double Node::y() const
{
    return item_->y();
}

void Node::setX(double x)
{
    item_->setX(x);
}

void Node::setY(double y)
{
    item_->setY(y);
}

void Node::moveTo(double x, double y)
{
    setX(x);
    setY(y);
}

double Node::scaleX() const
{
    return pose_ ? pose_->scaleX : 1;
}

double Node::scaleY() const
{
    return pose_ ? pose_->scaleY : 1;
}

double Node::rotation() const
{
    return pose_ ? pose_->rotation : 0;
}

void Node::setScaleX(double scale)
{
    pose().set(&Pose::scaleX, scale);
}

void Node::setScaleY(double scale)
{
    pose().set(&Pose::scaleY, scale);
}

void Node::setScale(double scale)
{
    setScaleX(scale);
    setScaleY(scale);
}

void Node::setRotation(double degrees)
{
    pose().set(&Pose::rotation, degrees);
}

double Node::alpha() const
{
    return item_->opacity();
}

void Node::setAlpha(double alpha)
{
    item_->setOpacity(alpha);
}

bool Node::isVisible() const
{
    return itemTree::isShown(*item_);
}

void Node::setVisible(bool visible)
{
    item_->setVisible(visible);
}

QRectF Node::extent() const
{
    return itemTree::extent(*item_);
}

double Node::width() const
{
    // Measures what is covered in the parent's coordinates, whereas setWidth() sets the item's own
    // width. A plain box set to 100 and scaled by 2 answers 200 here, so passing the answer back
    // to setWidth() would enlarge it.
    return itemTree::extentInParent(*item_).width();
}

double Node::height() const
{
    return itemTree::extentInParent(*item_).height();
}

void Node::setSize(double width, double height)
{
    setWidth(width);
    setHeight(height);
}

void Node::setFrame(const QRectF& frame)
{
    moveTo(frame.topLeft());
    setSize(frame.width(), frame.height());
}

void Node::setWidth(double width)
{
    item_->setWidth(width);
}

void Node::setHeight(double height)
{
    item_->setHeight(height);
}

void Node::setArtProperty(const char* name, const QVariant& value)
{
    // A misspelt name or an unsuitable value ends the program here.
    if (!QQmlProperty::write(item_, name, value))
        failOnChild(name, "is not a property that takes this value");
}

QVariant Node::artProperty(const char* name) const
{
    const QVariant value = QQmlProperty::read(item_, name);
    if (!value.isValid())
        failOnChild(name, "is not a property of the art");
    return value;
}

void Node::cacheAsBitmap()
{
    // The software renderer redraws only what changed anyway, and its layers lose transparency.
    if (itemTree::isSoftware(stage().window()))
        return;
    // On a scaled stage a layer blurs its text, so there it serves only to fade as one picture.
    const auto refresh = [item = item_] {
        const bool isWanted = stage().item().scale() == 1 || item->opacity() < 1;
        // An item of 100 by 50 points at a pixel ratio of 2 gets a texture of 200 by 100. A resize
        // alone doesn't run this again, so the size should be set before caching.
        const QSizeF pixels = item->size() * stage().pixelRatio();
        QQmlProperty::write(item, "layer.textureSize", pixels.toSize());
        QQmlProperty::write(item, "layer.enabled", isWanted && !pixels.isEmpty());
    };
    QQmlProperty::write(item_, "layer.smooth", true);
    refresh();
    QObject::connect(&stage().item(), &QQuickItem::scaleChanged, item_, refresh);
    QObject::connect(item_, &QQuickItem::opacityChanged, item_, refresh);
}

QImage Node::snapshot(const QRectF& area, double scale)
{
    // An area of 100 by 50 at scale 2 and a pixel ratio of 1.5 gives 300 by 150 pixels. The
    // image's ratio is then 300 / 200 = 1.5, taken from the real width so that rounding is allowed
    // for.
    const QSize pixels = (area.size() * scale * stage().pixelRatio()).toSize();
    QImage image = itemTree::draw(*item_, area, pixels);
    if (!image.isNull())
        image.setDevicePixelRatio(image.width() / (area.width() * scale));
    return image;
}

Node* Node::parent() const
{
    // Items without a node are passed over, so this may be a more distant ancestor than the item's
    // direct parent.
    for (const QQuickItem* above = item_->parentItem(); above; above = above->parentItem()) {
        if (Node* node = of(above))
            return node;
    }
    return nullptr;
}

bool Node::isOnStage() const
{
    return item_->window() != nullptr;
}

void Node::whenOnStage(std::function<void()> callback)
{
    if (isOnStage())
        callback();
    else
        listenOnce(*this, ADDED_TO_STAGE, std::move(callback));
}

void Node::addChild(Node& child)
{
    addChildAt(child, std::numeric_limits<int>::max());
}

void Node::addChildAt(Node& child, int index)
{
    // Ownership changes first. If either node is destroyed, the child is neither drawn nor
    // announced.
    takeOver(child);
    if (isDestroyed() || child.isDestroyed())
        return;
    // Read before the move, so that a child moved about within the stage isn't announced twice.
    const bool wasOnStage = child.isOnStage();
    child.item_->setParentItem(item_);
    QList<QQuickItem*> siblings = item_->childItems();
    // The child may already be here and must not count itself. Among A, B and C, index 1 puts it
    // just beneath B, a negative index beneath A, and 3 or more above C. Items of the art that
    // have no node count too.
    siblings.removeOne(child.item_);
    if (index < siblings.size())
        child.item_->stackBefore(siblings[std::max(index, 0)]);
    else if (!siblings.isEmpty())
        child.item_->stackAfter(siblings.last());
    if (!wasOnStage)
        child.announceStage();
}

void Node::announceStage()
{
    // Asked anew for each child, since a listener further up may have destroyed it or taken it off
    // the stage.
    if (isDestroyed() || !isOnStage())
        return;
    // Taken first: children that a listener adds are told when they are added.
    const std::vector<Node*> children = ownedNodes();
    dispatch(ADDED_TO_STAGE);
    for (Node* child : children)
        child->announceStage();
}

void Node::removeFromParent()
{
    // The owner stays the same, so the node lives on and can be added again.
    item_->setParentItem(nullptr);
}

void Node::detach()
{
    // A child drawn in the art keeps its parent, to which its bindings may refer.
    if (art_.owned_)
        removeFromParent();
    else
        setVisible(false);
}

void Node::destroyChildren()
{
    // Spares children drawn in the art, and nodes owned here but shown elsewhere. ownedNodes()
    // returns a separate list, so the loop doesn't depend on the owner's list staying unchanged.
    for (Node* child : ownedNodes()) {
        if (child->art_.owned_ && child->parent() == this)
            child->destroy();
    }
}

std::vector<Node*> Node::ownedNodes() const
{
    std::vector<Node*> nodes;
    for (Object* object : ownedObjects()) {
        if (auto* node = dynamic_cast<Node*>(object))
            nodes.push_back(node);
    }
    return nodes;
}

QQuickItem* Node::findItem(const QString& name) const
{
    return itemTree::find(*item_, name);
}

void Node::failOnChild(const QString& name, const char* problem) const
{
    qFatal("In the art of %s, \"%s\" %s", qUtf8Printable(this->name()), qUtf8Printable(name),
           problem);
}

// The child must lie beneath an item that has a node, because parent() is used without a check.
void Node::settleOwner(Node& drawnChild)
{
    // Ownership follows the drawn tree, in whatever order its children are asked for.
    Node& owner = *drawnChild.parent();
    owner.takeOver(drawnChild);
    // If C, drawn inside B, was asked for first, it went to B's owner. Now that B has a node, C's
    // parent() is B, and C moves over to it.
    for (Node* node : owner.ownedNodes()) {
        if (node->parent() == &drawnChild)
            drawnChild.takeOver(*node);
    }
}

QPointF Node::pointer() const
{
    // Mapped into the item's own coordinates, so the node's position, scale and rotation are
    // undone.
    return item_->mapFromItem(&stage().item(), stage().pointerPosition());
}

void Node::stopTweens()
{
    scheduler().stopTweensOf(*this);
}

} // namespace pelinor
