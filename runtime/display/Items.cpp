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

QSGNode* ImageItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    if (image_.isNull()) {
        delete old;
        return nullptr;
    }
    auto* node = old ? static_cast<QSGImageNode*>(old) : window()->createImageNode();
    if (std::exchange(imageChanged_, false) || !old) {
        node->setTexture(window()->createTextureFromImage(image_));
        node->setOwnsTexture(true);
        node->setSourceRect(image_.rect());
    }
    node->setFiltering(QSGTexture::Linear);
    node->setMipmapFiltering(mipmapped_ ? QSGTexture::Linear : QSGTexture::None);
    node->setRect(boundingRect());
    return node;
}

} // namespace pelinor
