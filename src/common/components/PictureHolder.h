// Shows one picture from the content server at its origin, or a plain box if that fails to load.
#pragma once

#include "runtime/display/Bitmap.h"

namespace pelinor {

// For a picture drawn at its own size; no more of it than the stage can show is decoded.
inline constexpr QSizeF kOwnSize;

// Calls back with the picture at a media path, or with a null image. It is decoded no larger
// than it takes to look sharp within `drawnAt` points, in the largest window.
Handle loadPicture(Object& owner, const QString& mediaPath, QSizeF drawnAt,
                   std::function<void(QImage)> done);

class PictureHolder : public Node {
public:
    struct Box {
        QSizeF size;
        QColor fill; // Qt::transparent for one that is not seen.
    };
    // Sizes and places what is now shown: the picture, or else the box.
    using OnShown = std::function<void(Bitmap& shown, bool isPicture)>;

    using Node::Node;

    // What the holder showed stays until the load has ended. An earlier load is dropped.
    void load(const QString& mediaPath, Box fallback, QSizeF drawnAt, OnShown onShown = {});
    // The same, with the picture stretched to the size of the box.
    void loadToSize(const QString& mediaPath, Box fallback, std::function<void()> onShown = {});
    // The same at the picture's own size, with what is shown centred on the origin.
    void loadCentred(const QString& mediaPath, Box fallback, OnShown onShown);

private:
    Handle loading_;
};

} // namespace pelinor
