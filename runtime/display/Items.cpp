/*
 * Holds the state behind two Qt Quick items. ClipItem keeps a playhead within its frames and
 * signals changes, which the art's bindings follow. ImageItem only stores the picture and asks for
 * an update; its texture is made later, in updatePaintNode().
 */
#include "runtime/display/Items.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace pelinor {

void ClipItem::setFrames(int count)
{
    frames_ = std::max(count, 1);
    Q_EMIT moved();
}

void ClipItem::setPlayhead(double position)
{
    // frames() counts the labels too: with three labels and frames_ at 1, position 5 becomes 3.
    position = std::clamp<double>(position, 1, frames());
    if (std::exchange(playhead_, position) != position)
        Q_EMIT moved();
}

void ClipItem::setPressed(bool pressed)
{
    if (std::exchange(pressed_, pressed) != pressed)
        Q_EMIT pressedChanged();
}

void ImageItem::setImage(QImage image)
{
    image_ = std::move(image);
    imageChanged_ = true;
    update();
}

void ImageItem::fitToPixels(double pixelsPerPoint)
{
    pixelsPerPoint_ = pixelsPerPoint;
    update();
}

void ImageItem::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size())
        update();
}

// Linear filtering is smooth down to half size. Mipmaps would go further, but take megabytes more
// and don't exist on the software renderer.
QSize ImageItem::textureSize() const
{
    QSize texture = image_.size();
    if (!pixelsPerPoint_)
        return texture;
    // A picture of 1000 by 800 shown at 200 by 160 pixels is halved to 500 by 400, then to 250 by
    // 200, and stays there. The floor of one pixel lets the loop end for an item without size.
    const QSizeF shown = (size() * *pixelsPerPoint_).expandedTo({1, 1});
    while (texture.width() >= 2 * shown.width() && texture.height() >= 2 * shown.height())
        texture /= 2;
    return texture;
}

QSGNode* ImageItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    if (image_.isNull()) {
        delete old;
        return nullptr;
    }
    auto* node = old ? static_cast<QSGImageNode*>(old) : window()->createImageNode();
    const QSize pixels = textureSize();
    // Scaling and uploading are costly, so a mere move or a small resize keeps the texture.
    if (std::exchange(imageChanged_, false) || !old || node->sourceRect().size() != pixels) {
        const QImage fitted =
            image_.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        node->setTexture(window()->createTextureFromImage(fitted));
        // The node now deletes its texture when it gets another or dies.
        node->setOwnsTexture(true);
        node->setSourceRect(fitted.rect());
    }
    node->setFiltering(QSGTexture::Linear);
    node->setRect(boundingRect());
    return node;
}

} // namespace pelinor
