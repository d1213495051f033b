#include "runtime/net/Pictures.h"

#include "runtime/net/Limits.h"

#include <QBuffer>
#include <QImageReader>

#include <atomic>
#include <cstring>
#include <mutex>

namespace pelinor::pictures {
namespace {

constexpr qint64 kBytesPerPixel = 4;

std::atomic<qint64> inUse = 0;

// The decoder shrinks only 8-bit RGB and RGBA PNGs, and baseline JPEGs, while it reads them. Any
// other PNG it decodes whole first, at up to 8 bytes a pixel and twice that at 16 bits a channel,
// and a progressive JPEG keeps the coefficients of all its pixels until its last scan, at up to 6
// bytes a pixel. A 4096-pixel square would cost hundreds of MiB for a moment, so such pictures
// take turns.
std::mutex wholeDecodes;

// Whether one of the frame markers of a progressive JPEG comes before the first scan.
bool isProgressiveJpeg(const QByteArray& bytes)
{
    for (qsizetype at = 2; at + 4 <= bytes.size() && uchar(bytes[at]) == 0xFF;) {
        const uchar marker = uchar(bytes[at + 1]);
        if (marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE)
            return true;
        if (marker == 0xDA)
            return false;
        at += 2 + (uchar(bytes[at + 2]) << 8 | uchar(bytes[at + 3]));
    }
    return false;
}

// How much decoding costs beyond the result: nothing for a picture shrunk while it is read.
qint64 wholeDecodeBytes(const QByteArray& bytes, QSize size)
{
    const qint64 pixels = qint64(size.width()) * size.height();
    if (bytes.startsWith("\xFF\xD8"))
        return isProgressiveJpeg(bytes) ? pixels * 6 : 0;
    // A PNG's header chunk comes first: its bit depth, colour type and interlace method.
    if (bytes.size() <= 28)
        return 0;
    const int depth = uchar(bytes[24]);
    const int colourType = uchar(bytes[25]);
    const bool isInterlaced = bytes[28] != 0;
    if (depth == 8 && (colourType == 2 || colourType == 6) && !isInterlaced)
        return 0;
    return pixels * (depth == 16 ? 16 : 8);
}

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
    std::unique_lock whole(wholeDecodes, std::defer_lock);
    if (fitted != size) {
        const qint64 wholeBytes = wholeDecodeBytes(bytes, size);
        if (wholeBytes > limits::kLargestWholeDecode) {
            inUse -= reserved;
            return {};
        }
        if (wholeBytes > 0)
            whole.lock();
        reader.setScaledSize(fitted);
    }
    QImage image = reader.read();
    if (whole.owns_lock())
        whole.unlock();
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
