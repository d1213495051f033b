#include "common/components/PictureHolder.h"

#include "runtime/Runtime.h"
#include "runtime/net/Http.h"
#include "utils/KovUtil.h"

namespace pelinor {

Handle loadPicture(Object& owner, const QString& mediaPath, std::function<void(QImage)> done)
{
    return http().getPicture(owner, KovUtil::fileURL(mediaPath), std::move(done));
}

void PictureHolder::load(const QString& mediaPath, Box fallback, OnShown onShown)
{
    loading_.cancel();
    loading_ = loadPicture(*this, mediaPath, [=, this](const QImage& image) {
        destroyChildren();
        const bool isPicture = !image.isNull();
        Bitmap& shown = isPicture ? add<Bitmap>(image) : add<Bitmap>(fallback.size, fallback.fill);
        shown.setName(isPicture ? "picture" : "fallbackBox");
        if (onShown)
            onShown(shown, isPicture);
    });
}

void PictureHolder::loadToSize(const QString& mediaPath, Box fallback,
                               std::function<void()> onShown)
{
    load(mediaPath, fallback, [=](Bitmap& shown, bool) {
        shown.setSize(fallback.size.width(), fallback.size.height());
        if (onShown)
            onShown();
    });
}

void PictureHolder::loadCentred(const QString& mediaPath, Box fallback, OnShown onShown)
{
    load(mediaPath, fallback, [=](Bitmap& shown, bool isPicture) {
        shown.moveTo(-int(shown.width() / 2), -int(shown.height() / 2));
        onShown(shown, isPicture);
    });
}

} // namespace pelinor
