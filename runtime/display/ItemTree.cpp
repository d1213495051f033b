#include "runtime/display/ItemTree.h"

#include <private/qquickitem_p.h>

namespace pelinor::itemTree {

bool isShown(const QQuickItem& item)
{
    return QQuickItemPrivate::get(&item)->explicitVisible;
}

QList<QQuickItem*> childrenBottomToTop(const QQuickItem& item)
{
    return QQuickItemPrivate::get(&item)->paintOrderChildItems();
}

QQuickItem* find(const QQuickItem& root, QStringView name)
{
    QList<QQuickItem*> queue = root.childItems();
    for (qsizetype next = 0; next < queue.size(); ++next) {
        if (queue[next]->objectName() == name)
            return queue[next];
        queue += queue[next]->childItems();
    }
    return nullptr;
}

QRectF extent(const QQuickItem& item)
{
    QRectF covered(QPointF(), item.size());
    if (item.clip())
        return covered;
    if (covered.isEmpty())
        covered = {};
    for (const QQuickItem* child : item.childItems()) {
        const QRectF part = isShown(*child) ? extentInParent(*child) : QRectF();
        if (!part.isEmpty())
            covered |= part;
    }
    return covered;
}

QRectF extentInParent(const QQuickItem& item)
{
    QTransform toParent;
    QQuickItemPrivate::get(&item)->itemToParentTransform(toParent);
    return toParent.mapRect(extent(item));
}

} // namespace pelinor::itemTree
