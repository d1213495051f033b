#include "runtime/net/Pictures.h"

#include "runtime/net/Limits.h"

#include <QBuffer>
#include <QImageReader>

#include <atomic>
#include <cstring>

namespace pelinor::pictures {
namespace {

constexpr qint64 kBytesPerPixel = 4;

std::atomic<qint64> inUse = 0;

// Taken before the picture is decoded, so that pictures decoded side by side cannot all pass.
bool reserve(qint64 bytes)
{
    if (inUse.fetch_add(bytes) + bytes <= limits::kPictureBudget)
        return true;
    inUse -= bytes;
    return false;
}

QSize fittedSize(QSize size, QSize largest)
{
    const double scale = std::min(
        {1.0, double(largest.width()) / size.width(), double(largest.height()) / size.height()});
    if (scale >= 1)
        return size;
    return {std::max(1, int(std::round(size.width() * scale))),
            std::max(1, int(std::round(size.height() * scale)))};
}

// Pixels whose end gives their bytes back to the budget.
struct Pixels {
    std::unique_ptr<uchar[]> bytes;
    qint64 size;
};

QImage counted(const QImage& image, qint64 reserved)
{
    auto* pixels = new Pixels{std::make_unique<uchar[]>(size_t(image.sizeInBytes())), reserved};
    std::memcpy(pixels->bytes.get(), image.constBits(), size_t(image.sizeInBytes()));
    const auto release = [](void* info) {
        const auto* pixels = static_cast<Pixels*>(info);
        inUse -= pixels->size;
        delete pixels;
    };
    return QImage(pixels->bytes.get(), image.width(), image.height(), image.bytesPerLine(),
                  image.format(), release, pixels);
}

} // namespace

QImage decode(QByteArray bytes, QSize largest)
{
    if (bytes.isEmpty())
        return {};
    const bool isJpeg = bytes.startsWith("\xFF\xD8");
    // The JPEG decoder would paint the missing part grey: look for an end after the last scan.
    if (isJpeg && bytes.lastIndexOf("\xFF\xD9") < bytes.lastIndexOf("\xFF\xDA"))
        return {};
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, isJpeg ? "jpeg" : "png");
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    if (size.isEmpty() || qint64(size.width()) * size.height() > limits::kMostPicturePixels)
        return {};
    const QSize fitted = fittedSize(size, largest.expandedTo({1, 1}));
    const qint64 reserved = kBytesPerPixel * fitted.width() * fitted.height();
    if (!reserve(reserved))
        return {};
    if (fitted != size)
        reader.setScaledSize(fitted);
    QImage image = reader.read();
    if (image.size() != fitted) {
        inUse -= reserved;
        return {};
    }
    image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                          : QImage::Format_RGB32);
    QImage result = counted(image, reserved);
    result.setDevicePixelRatio(double(fitted.width()) / size.width());
    return result;
}

qint64 bytesInUse()
{
    return inUse;
}

} // namespace pelinor::pictures
