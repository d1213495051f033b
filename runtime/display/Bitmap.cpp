/*
 * Shows a picture through an ImageItem. Both constructors end up building the node on one, which
 * is what lets the other methods cast item() unchecked.
 */
#include "runtime/display/Bitmap.h"

#include "runtime/Runtime.h"
#include "runtime/display/Items.h"
#include "runtime/display/Stage.h"

namespace pelinor {

Bitmap::Bitmap(const QImage& image) : Node(Art(std::make_unique<ImageItem>()))
{
    setImage(image);
    item().setSize(image.deviceIndependentSize());
    // A movie surface, which starts empty, changes too often to be smoothed.
    if (image.isNull() || stage().quality() != Stage::Quality::Best)
        return;
    const auto fit = [&picture = static_cast<ImageItem&>(item())] {
        picture.fitToPixels(stage().pixelRatio());
    };
    fit();
    // The item is the connection's context, so the connection ends with it.
    QObject::connect(&stage().item(), &QQuickItem::scaleChanged, &item(), fit);
}

Bitmap::Bitmap(QSizeF size, QColor fill) : Bitmap()
{
    // One pixel is enough, because the item stretches it to whatever size is set below.
    QImage dot(1, 1, QImage::Format_ARGB32_Premultiplied);
    dot.fill(fill);
    setImage(dot);
    item().setSize(size);
}

const QImage& Bitmap::image() const
{
    return static_cast<ImageItem&>(item()).image();
}

void Bitmap::setImage(const QImage& image)
{
    static_cast<ImageItem&>(item()).setImage(image);
}

} // namespace pelinor
