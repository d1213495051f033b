/*
 * Paints shapes, outlined text and colour emoji onto a transparent image and hands it over at the
 * end. The constructor opens the painter on the canvas's own image and scales it once, so strokes
 * work in points while the image holds density times as many pixels each way. A stroke may leave
 * its pen and brush set on the shared painter. Nothing can be drawn after finish, which ends the
 * painter and gives the image away.
 */
#include "media/Canvas.h"

#include <QPainterPath>

#include <numbers>

namespace pelinor::service {

QColor tint(QColor colour, double strength)
{
    // Strength 0.5 turns a channel of 55 into 155 and leaves 255 as it is. Above 1 the colour gets
    // darker, and a channel can fall below 0.
    const auto thin = [&](int channel) { return qRound(255 - (255 - channel) * strength); };
    return {thin(colour.red()), thin(colour.green()), thin(colour.blue())};
}

QColor lipOf(QColor colour)
{
    return colour.darker(125);
}

QImage emojiImage(const QString& emoji)
{
    // The font holds bitmaps of one size; any other would be scaled twice.
    constexpr int kNativeSize = 128;
    constexpr int kCell = 136;
    QFont font("Noto Color Emoji");
    font.setPixelSize(kNativeSize);
    Canvas canvas({kCell, kCell});
    canvas.painter().setFont(font);
    canvas.painter().setPen(Qt::black);
    canvas.painter().drawText(canvas.bounds(), Qt::AlignCenter, emoji);
    return canvas.finish();
}

Canvas::Canvas(QSize size, int density)
    : bounds_(QPointF(), size), image_(size * density, QImage::Format_ARGB32_Premultiplied)
{
    image_.fill(Qt::transparent);
    painter_.begin(&image_);
    painter_.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter_.scale(density, density);
}

void Canvas::box(QRectF rect, double radius, const QBrush& brush)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    painter_.fillPath(path, brush);
}

void Canvas::disc(QPointF centre, double radius, const QBrush& brush)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    painter_.fillPath(path, brush);
}

void Canvas::ring(QPointF centre, double radius, const QPen& pen)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    painter_.strokePath(path, pen);
}

void Canvas::polygon(const QPolygonF& corners, double rounding, const QBrush& brush)
{
    // The pen's round joins make the corners. Half its width falls outside the polygon, so the
    // shape grows by rounding on each side.
    painter_.setPen(QPen(brush, 2 * rounding, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter_.setBrush(brush);
    painter_.drawPolygon(corners);
}

void Canvas::star(QPointF centre, double outer, double inner, int points, const QBrush& brush)
{
    QPolygonF corners;
    for (int corner = 0; corner < 2 * points; ++corner) {
        // Even corners are tips and odd ones notches, starting at the top; with five points each
        // step is 36 degrees.
        const double angle = std::numbers::pi * corner / points;
        corners << centre +
                       QPointF(std::sin(angle), -std::cos(angle)) * (corner % 2 ? inner : outer);
    }
    polygon(corners, std::min(outer / 7, 4.0), brush);
}

// As an outline, so that it is centred by its ink and stays smooth when turned.
void Canvas::text(QPointF centre, double size, QColor colour, const QString& text, double maxWidth)
{
    constexpr int kOutlineSize = 200;
    QFont font("NanumSquareRound");
    font.setBold(true);
    font.setPixelSize(kOutlineSize);
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addText(0, 0, font, text);
    const QRectF ink = path.boundingRect();
    // At size 19 the scale is 0.095; ink 1400 wide under a limit of 116 lowers it to 0.083.
    const double scale = std::min(size / kOutlineSize, maxWidth / ink.width());
    // With the ink's centre at the origin, scaling leaves it there and the shift puts it right on
    // centre.
    path.translate(-ink.center());
    path = QTransform(scale, 0, 0, scale, centre.x(), centre.y()).map(path);

    const double extraWeight = size / 28;
    painter_.fillPath(path, colour);
    painter_.strokePath(path,
                        QPen(colour, extraWeight, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void Canvas::sprite(const QImage& image, QPointF centre, QSizeF size, double degrees)
{
    painter_.save();
    painter_.translate(centre);
    painter_.rotate(degrees);
    painter_.drawImage(QRectF(QPointF(-size.width(), -size.height()) / 2, size), image);
    painter_.restore();
}

void Canvas::emoji(const QString& emoji, QPointF centre, double size, double degrees)
{
    // The painter's own scaling is too coarse for shrinking.
    const int pixels = qRound(size * image_.width() / bounds_.width());
    // 84 points at two pixels to the point ask for 168 pixels.
    sprite(emojiImage(emoji).scaledToWidth(pixels, Qt::SmoothTransformation), centre, {size, size},
           degrees);
}

QImage Canvas::finish()
{
    // The painter has to let go of the image before it is moved out.
    painter_.end();
    return std::move(image_);
}

} // namespace pelinor::service
