// A picture being drawn, with the few strokes and the colours that all of them share.
#pragma once

#include <QImage>
#include <QPainter>

namespace pelinor::service {

namespace colours {
inline constexpr QColor kPaper{0xFF, 0xFD, 0xF7};
inline constexpr QColor kWhite{0xFF, 0xFF, 0xFF};
inline constexpr QColor kCoral{0xFF, 0x6B, 0x57};
inline constexpr QColor kGold{0xFF, 0xC8, 0x3D};
inline constexpr QColor kGreen{0x4C, 0xC2, 0x6B};
inline constexpr QColor kTeal{0x12, 0xA5, 0xA0};
inline constexpr QColor kBlue{0x1E, 0x8F, 0xD6};
inline constexpr QColor kViolet{0x5B, 0x4B, 0xC4};
} // namespace colours

// The colour thinned with white: 0 is white, 1 the colour itself.
QColor tint(QColor colour, double strength);
QColor lipOf(QColor colour);

QImage emojiImage(const QString& emoji);

class Canvas {
public:
    // Drawn in points, with that many pixels to a point.
    explicit Canvas(QSize size, int density = 1);

    QRectF bounds() const { return bounds_; }
    QPainter& painter() { return painter_; }

    void box(QRectF rect, double radius, const QBrush& brush);
    void disc(QPointF centre, double radius, const QBrush& brush);
    void ring(QPointF centre, double radius, const QPen& pen);
    void polygon(const QPolygonF& corners, double rounding, const QBrush& brush);
    void star(QPointF centre, double outer, double inner, int points, const QBrush& brush);
    void text(QPointF centre, double size, QColor colour, const QString& text,
              double maxWidth = 1000);
    void sprite(const QImage& image, QPointF centre, QSizeF size, double degrees = 0);
    void emoji(const QString& emoji, QPointF centre, double size, double degrees = 0);

    QImage finish();

private:
    QRectF bounds_;
    QImage image_;
    QPainter painter_;
};

} // namespace pelinor::service
