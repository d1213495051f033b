// Questions about a tree of Qt Quick items.
#pragma once

#include <QQuickItem>

namespace pelinor::itemTree {

// The item's own `visible` flag, whatever its ancestors' are.
bool isShown(const QQuickItem& item);
QList<QQuickItem*> childrenBottomToTop(const QQuickItem& item);
// The nearest descendant with that object name, or null.
QQuickItem* find(const QQuickItem& root, QStringView name);
// What the item and its shown descendants cover, in the item's own coordinates.
QRectF extent(const QQuickItem& item);
// The same in its parent's coordinates, so with its position, scale and rotation.
QRectF extentInParent(const QQuickItem& item);
bool isSoftware(const QQuickWindow& window);
// An area of the item as it looks now. Null unless the item is in a visible window.
QImage draw(QQuickItem& item, const QRectF& area, QSize pixels);

} // namespace pelinor::itemTree
