/*
 * Draws a given moment of a word's movie as a still image. The constructor does the slow work
 * once, rendering two SVG layers and scaling three emoji, and frame then composes them from the
 * time alone. Nothing is kept between calls, so frames can be asked for in any order. Painting
 * goes from back to front: backdrop, drift, side figures, burst, actor.
 */
#include "media/Scene.h"

#include "Files.h"
#include "media/Canvas.h"

#include <QEasingCurve>
#include <QSvgRenderer>

#include <numbers>

namespace pelinor::service {
namespace {

constexpr double kGround = 436;
constexpr double kMiddle = 568;
constexpr double kActorSize = 228;
constexpr double kPropSize = 126;
constexpr double kPropOffset = 300;
constexpr double kDriftSpeed = 12; // Points a second.
constexpr int kDriftHeight = 300;

// Designated initialisers must follow the order of these fields. The lift counts upwards from the
// ground.
struct Pose {
    double x = kMiddle;
    double lift = 0;
    double degrees = 0;
    double scale = 1;
    // 0.1 makes the figure a tenth wider and a tenth lower.
    double squash = 0;
};

double wave(double time, double period)
{
    return std::sin(2 * std::numbers::pi * time / period);
}

// From 0 to 1 over the duration, and held at both ends.
double ease(QEasingCurve::Type curve, double time, double duration)
{
    return QEasingCurve(curve).valueForProgress(time / duration);
}

Pose poseOf(Motion motion, double time)
{
    switch (motion) {
    case Motion::Hop: {
        // The absolute sine lands every 0.85 seconds. The fourth power keeps the squash near the
        // ground: 0.1 on it, about 0.006 at half height.
        const double height = std::abs(wave(time, 1.7));
        return {.lift = 64 * height, .squash = 0.1 * std::pow(1 - height, 4)};
    }
    case Motion::Float:
        return {.x = kMiddle + 26 * wave(time, 4.4),
                .lift = 56 + 18 * wave(time, 2.2),
                .degrees = 4 * wave(time + 0.5, 2.2)};
    case Motion::Sway:
        return {.lift = 4, .degrees = 8 * wave(time, 1.8)};
    case Motion::Pulse:
        return {.scale = 1 + 0.05 * wave(time, 1.3), .squash = 0.02 * wave(time + 0.3, 1.3)};
    case Motion::Travel: // Leftwards, the way that emoji face.
        // Goes from 718 to 468 in five seconds, then stays there.
        return {.x = kMiddle + 150 - 250 * ease(QEasingCurve::InOutSine, time, 5),
                .lift = 9 * std::abs(wave(time, 0.8)),
                .degrees = 3 * wave(time, 0.8)};
    }
    // A new Motion needs a case above, since reaching this line is undefined behaviour.
    Q_UNREACHABLE();
}

void drawStanding(Canvas& canvas, const QImage& image, const Pose& pose)
{
    const double size = image.width() * pose.scale;
    // The shadow shrinks as the figure rises, so lift has to stay under 260; the poses above reach
    // 74 at most.
    const double shadow = 0.42 * size * (1 - pose.lift / 260);
    QPainter& painter = canvas.painter();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(20, 30, 60, 42));
    painter.drawEllipse(QPointF(pose.x, kGround - 6), shadow, shadow / 7);

    const QSizeF squashed(size * (1 + pose.squash), size * (1 - pose.squash));
    // Taking off half the squashed height keeps the lower edge on the ground while the figure
    // changes shape.
    canvas.sprite(image, {pose.x, kGround - pose.lift - squashed.height() / 2}, squashed,
                  pose.degrees);
}

// Stars fly out from behind the actor as the word is said on its own.
void drawBurst(Canvas& canvas, QPointF centre, double time)
{
    constexpr int kStars = 10;
    constexpr double kDuration = 1.1;
    if (time < 0 || time > kDuration)
        return;
    const double radius = 90 + 160 * ease(QEasingCurve::OutCubic, time, kDuration);
    const double size = 20 * (1 - ease(QEasingCurve::InQuad, time, kDuration));
    for (int star = 0; star < kStars; ++star) {
        // The shift by a quarter turn makes the second wave a cosine, and 0.72 flattens the ring.
        const QPointF offset(wave(star, kStars), 0.72 * wave(star + kStars / 4.0, kStars));
        canvas.star(centre + radius * offset, size, size * 0.46, 5,
                    star % 2 ? colours::kWhite : colours::kGold);
    }
}

QImage drawLayer(QSvgRenderer& drawing, const QString& layer, QSize size)
{
    Canvas canvas(size);
    // With its own bounds as the target, the element keeps its place and size in the drawing;
    // without them it would be stretched over the canvas.
    drawing.render(&canvas.painter(), layer, drawing.boundsOnElement(layer));
    return canvas.finish();
}

QImage spriteOf(const QString& emoji, double size)
{
    return emojiImage(emoji).scaledToWidth(int(size), Qt::SmoothTransformation);
}

} // namespace

Scene::Scene(const Word& word)
    : motion_(word.art.motion), timing_(movieTiming(word)),
      actor_(spriteOf(word.art.picture, kActorSize)), left_(spriteOf(word.art.left, kPropSize)),
      right_(spriteOf(word.art.right, kPropSize))
{
    QSvgRenderer drawing(readFile(":/data/scenes/" + word.art.scene + ".svg"));
    backdrop_ = drawLayer(drawing, "still", kSize).convertToFormat(QImage::Format_RGB32);
    drift_ = drawLayer(drawing, "drift", {kSize.width(), kDriftHeight});
}

QImage Scene::frame(Seconds time) const
{
    const double now = time.count();
    Canvas canvas(kSize);
    canvas.painter().drawImage(0, 0, backdrop_);
    canvas.sprite(drift_, drift_.rect().center() - QPointF(kDriftSpeed * now, 0), drift_.size());

    const auto entrance = [&](double delay) {
        // OutBack goes slightly past 1 before it settles. Until the delay is over it gives 0, so
        // the side figures are not seen yet.
        return ease(QEasingCurve::OutBack, now - delay, 0.5);
    };
    drawStanding(
        canvas, left_,
        {.x = kMiddle - kPropOffset, .degrees = 3 * wave(now, 2.6), .scale = entrance(0.25)});
    drawStanding(
        canvas, right_,
        {.x = kMiddle + kPropOffset, .degrees = -3 * wave(now, 3.1), .scale = entrance(0.4)});

    Pose pose = poseOf(motion_, now);
    // Unlike the side figures, the actor is there from the first frame, at 0.6 of its size.
    pose.scale *= 0.6 + 0.4 * entrance(0);
    drawBurst(canvas, {pose.x, kGround - pose.lift - kActorSize / 2},
              (time - timing_.wordStart).count());
    drawStanding(canvas, actor_, pose);
    return canvas.finish();
}

} // namespace pelinor::service
