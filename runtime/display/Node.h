// An object of the display tree. Adding a node to another also makes that one its owner.
// Scale and rotation turn about the node's origin.
#pragma once

#include "runtime/core/Object.h"

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QVariant>

class QQuickItem;

namespace pelinor {

class Clip;

// What a node shows: a new instance of a library symbol, or a child already drawn in other art.
class Art {
public:
    Art(const char* symbol);
    Art(std::unique_ptr<QQuickItem> item);
    explicit Art(QQuickItem& drawnChild);
    Art(Art&&) noexcept;
    ~Art();

private:
    friend class Node;
    std::unique_ptr<QQuickItem> owned_;
    QQuickItem* item_;
};

struct PointerEvent {
    Node& target;        // The topmost node hit.
    Node& currentTarget; // The node whose listeners are being called as the event bubbles up.
    QPointF position;    // On the stage.
};

class Node : public Object {
public:
    // A node takes pointer input when one of these six has a listener on it.
    static constexpr Event<PointerEvent> PRESS{"PRESS"};
    static constexpr Event<PointerEvent> RELEASE{"RELEASE"};
    static constexpr Event<PointerEvent> CLICK{"CLICK"};
    static constexpr Event<PointerEvent> ROLL_OVER{"ROLL_OVER"};
    static constexpr Event<PointerEvent> ROLL_OUT{"ROLL_OUT"};
    // The wheel's turn in eighths of a degree, positive when turned away from the learner. It goes
    // only to the nearest node under the pointer that listens for it, the hit node or an ancestor.
    static constexpr Event<int> WHEEL{"WHEEL"};
    static constexpr Event<> ADDED_TO_STAGE{"ADDED_TO_STAGE"};

    // An empty container.
    Node();
    explicit Node(Art art);
    ~Node() override;

    QString name() const;
    void setName(const QString& name);

    double x() const;
    double y() const;
    QPointF position() const { return {x(), y()}; }
    void setX(double x);
    void setY(double y);
    void moveTo(double x, double y);
    void moveTo(QPointF place) { moveTo(place.x(), place.y()); }

    double scaleX() const;
    double scaleY() const;
    double rotation() const;
    void setScaleX(double scale);
    void setScaleY(double scale);
    void setScale(double scale);
    void setRotation(double degrees);

    // A node that is hidden or fully transparent takes no input.
    double alpha() const;
    void setAlpha(double alpha);
    bool isVisible() const;
    void setVisible(bool visible);

    // What the node and its shown contents cover, in its own coordinates.
    QRectF extent() const;
    // The same extent as its parent sees it, so scaled and rotated.
    double width() const;
    double height() const;
    // Stretches art that is drawn to any size (panels, bars, pictures) or sets a tap area.
    void setSize(double width, double height);
    // moveTo() and setSize() in one.
    void setFrame(const QRectF& frame);
    void setWidth(double width);
    void setHeight(double height);

    // Sets a property that the art declares, for a look that is not a matter of frames.
    void setArtProperty(const char* name, const QVariant& value);
    QVariant artProperty(const char* name) const;
    // Draws a node that has a size into a bitmap that is reused until its contents change.
    void cacheAsBitmap();
    // Draws `area` of a node on the stage, as it looks now, into a transparent picture whose size
    // in points is the area's times `scale`.
    QImage snapshot(const QRectF& area, double scale = 1);

    Node* parent() const;
    bool isOnStage() const;
    // At once if the node is on the stage, else when it gets there.
    void whenOnStage(std::function<void()> callback);

    // Puts the node above all other children; a node that is a child already is raised.
    void addChild(Node& child);
    // Index 0 is the bottom. Children drawn in the art count too.
    void addChildAt(Node& child, int index);
    // The node lives on, with the same owner, and can be added again.
    void removeFromParent();
    // Destroys the children that code has added.
    void destroyChildren();

    template <std::derived_from<Node> T = Clip, class... Args>
    T& add(Args&&... args)
    {
        T& added = create<T>(std::forward<Args>(args)...);
        addChild(added);
        return added;
    }

    // The nearest descendant of that name in the art. The first call settles its class.
    template <std::derived_from<Node> T = Clip>
    T& child(const QString& name)
    {
        T* found = optionalChild<T>(name);
        if (!found)
            failOnChild(name, "is missing");
        return *found;
    }

    template <std::derived_from<Node> T = Clip>
    T* optionalChild(const QString& name)
    {
        QQuickItem* drawn = findItem(name);
        if (!drawn)
            return nullptr;
        if (!of(drawn))
            settleOwner(create<T>(Art(*drawn)));
        T* found = dynamic_cast<T*>(of(drawn));
        if (!found)
            failOnChild(name, "was first asked for as another class");
        return found;
    }

    // Off: neither the node nor anything in it takes input.
    bool isInputEnabled() const { return inputEnabled_; }
    void setInputEnabled(bool enabled) { inputEnabled_ = enabled; }
    // A fully transparent node is hidden and takes no input, unless it is only on its way in.
    bool isInputWhileTransparent() const { return inputWhileTransparent_; }
    void setInputWhileTransparent(bool takes) { inputWhileTransparent_ = takes; }
    bool hasHandCursor() const { return handCursor_; }
    void setHandCursor(bool hand) { handCursor_ = hand; }
    // True for nodes that Qt itself drives from the pointer: input fields and web views.
    virtual bool handlesOwnInput() const { return false; }
    // Where the pointer is, in this node's coordinates.
    QPointF pointer() const;

    void stopTweens();

    QQuickItem& item() const { return *item_; }
    static Node* of(const QQuickItem* item);

protected:
    void detach() override;

private:
    class Pose;

    Pose& pose();
    QQuickItem* findItem(const QString& name) const;
    [[noreturn]] void failOnChild(const QString& name, const char* problem) const;
    void settleOwner(Node& drawnChild);
    std::vector<Node*> ownedNodes() const;
    void announceStage();

    Art art_;
    QQuickItem* item_;
    Pose* pose_ = nullptr;
    bool inputEnabled_ = true;
    bool inputWhileTransparent_ = false;
    bool handCursor_ = false;
};

} // namespace pelinor
