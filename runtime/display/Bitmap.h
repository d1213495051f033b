// A picture from memory, always drawn smoothed. setSize() scales it.
#pragma once

#include "runtime/display/Node.h"

#include <QColor>

namespace pelinor {

class Bitmap : public Node {
public:
    // At the picture's own size in points.
    explicit Bitmap(const QImage& image = {});
    // A plain box; Qt::transparent gives an invisible one.
    Bitmap(QSizeF size, QColor fill);

    const QImage& image() const;
    // Keeps the size shown, so that a movie can run through it.
    void setImage(const QImage& image);
};

} // namespace pelinor
