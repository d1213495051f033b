#include "runtime/display/ItemTree.h"

#include <private/qquickitem_p.h>
#include <private/qquickwindow_p.h>
#include <private/qsgadaptationlayer_p.h>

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

bool isSoftware(const QQuickWindow& window)
{
    return window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
}

// QQuickItem::grabToImage() works alike, but only for the rectangle from the item's origin to its
// size, which leaves out centred art and all of a container.
QImage draw(QQuickItem& item, const QRectF& area, QSize pixels)
{
    QQuickWindow* window = item.window();
    if (!window || !window->isVisible() || pixels.isEmpty())
        return {};
    QQuickItemPrivate& subject = *QQuickItemPrivate::get(&item);
    QImage image;
    const auto render = [&] {
        QSGRenderContext* context = QQuickWindowPrivate::get(window)->context;
        const std::unique_ptr<QSGLayer> layer(context->sceneGraphContext()->createLayer(context));
        layer->setItem(subject.itemNode());
        layer->setSize(pixels);
        const auto drawArea = [&layer](const QRectF& part) {
            layer->setRect({part.left(), part.bottom(), part.width(), -part.height()});
            layer->scheduleUpdate();
            layer->updateTexture();
        };
        // The software renderer gives a layer transparency only if it draws nothing opaque, so it
        // is first shown an empty place.
        if (isSoftware(*window))
            drawArea(area.translated(-20000, -20000));
        drawArea(area);
        image = layer->toImage();
    };
    subject.refFromEffectItem(false);
    const auto hook = QObject::connect(window, &QQuickWindow::afterRendering, render);
    window->grabWindow(); // Renders now, and returns when the render thread is done.
    QObject::disconnect(hook);
    subject.derefFromEffectItem(false);
    return image;
}

} // namespace pelinor::itemTree
