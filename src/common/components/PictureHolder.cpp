/*
 * Loads a picture for the size it is drawn at and shows it, or a filled box if none came.
 * loadToSize() and loadCentred() build on load(), adding their own placing to its callback.
 */
#include "common/components/PictureHolder.h"

#include "runtime/Runtime.h"
#include "runtime/display/Stage.h"
#include "runtime/net/Http.h"
#include "utils/KovUtil.h"

namespace pelinor {

Handle loadPicture(Object& owner, const QString& mediaPath, QSizeF drawnAt,
                   std::function<void(QImage)> done)
{
    // Without a drawn size, the stage's size sets the limit.
    const QSizeF box = drawnAt.isEmpty() ? QSizeF(Stage::kWidth, Stage::kHeight) : drawnAt;
    return http().getPicture(owner, KovUtil::fileURL(mediaPath), stage().largestPixels(box),
                             std::move(done));
}

void PictureHolder::load(const QString& mediaPath, Box fallback, QSizeF drawnAt, OnShown onShown)
{
    // A slower earlier request must not replace the picture asked for last.
    loading_.cancel();
    loading_ = loadPicture(*this, mediaPath, drawnAt, [=, this](const QImage& image) {
        // Cleared only now, so the old picture stays up while the new one loads.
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
    load(mediaPath, fallback, fallback.size, [=](Bitmap& shown, bool) {
        // Picture and box get the same size, so the layout doesn't depend on the outcome.
        shown.setSize(fallback.size.width(), fallback.size.height());
        if (onShown)
            onShown();
    });
}

void PictureHolder::loadCentred(const QString& mediaPath, Box fallback, OnShown onShown)
{
    load(mediaPath, fallback, kOwnSize, [=](Bitmap& shown, bool isPicture) {
        // Halves are cut to whole points: a width of 101 gives x -50.
        shown.moveTo(-int(shown.width() / 2), -int(shown.height() / 2));
        onShown(shown, isPicture);
    });
}

} // namespace pelinor
