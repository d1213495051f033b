// Decodes PNG and JPEG pictures no larger than they are drawn, and keeps the pixels of every
// decoded picture still in use under one budget, so that no server can fill the memory with them.
#pragma once

#include <QByteArray>
#include <QImage>

namespace pelinor::pictures {

// A picture that fits within `largest` pixels, shrunk if need be. It keeps its own size in points
// through its device pixel ratio. A null image when the bytes are not a whole PNG or JPEG, when
// the header claims too many pixels, or when the picture would take all of them over the budget.
QImage decode(QByteArray bytes, QSize largest);

// The bytes of the pixels of every decoded picture that is still held somewhere.
qint64 bytesInUse();

} // namespace pelinor::pictures
