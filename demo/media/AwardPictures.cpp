/*
 * Paints level badges, grade stamps and completion stamps on a Canvas and returns the finished
 * images. Shapes are laid from back to front, and a copy in lipOf's colour, set a little lower,
 * shows beneath a shape as its edge. Both stamps go through drawSeal, which moves the origin to
 * the seal's centre, so it must run before their other drawing.
 */
#include "media/AwardPictures.h"

#include "media/Canvas.h"
#include "media/MediaPaths.h"

#include <array>

namespace pelinor::service {
namespace {

using namespace colours;

constexpr QSize kStampSize{250, 250};

// Leaves the origin at the seal's centre, turned like something pressed on by hand.
void drawSeal(Canvas& canvas, QColor colour)
{
    canvas.painter().translate(canvas.bounds().center() - QPointF(0, 3));
    // The turn stays on the painter, so the text, stars and banner drawn later tilt with the seal.
    canvas.painter().rotate(-9);
    canvas.star({0, 6}, 115, 105, 26, lipOf(colour));
    canvas.star({}, 115, 105, 26, colour);
    canvas.disc({}, 94, kPaper);
    canvas.ring({}, 85, QPen(tint(colour, 0.6), 3, Qt::DotLine, Qt::RoundCap));
}

void drawBanner(Canvas& canvas, QColor colour, const QString& text)
{
    canvas.box({-92, 41, 184, 44}, 14, lipOf(lipOf(colour)));
    canvas.box({-92, 36, 184, 44}, 14, lipOf(colour));
    canvas.text({0, 58}, 26, kWhite, text, 160);
}

} // namespace

QImage drawLevelBadge(int level)
{
    constexpr int kLevelsPerColour = 5;
    constexpr std::array tiers{kTeal, kBlue, kViolet, kGreen, kCoral};
    // Levels 0 to 4 are teal and 5 to 9 blue; 12 / 5 = 2 gives violet, and from 25 the colours
    // start again.
    const QColor colour = tiers[level / kLevelsPerColour % tiers.size()];

    Canvas canvas({150, 150}, 2);
    canvas.painter().translate(75, 64);
    // side mirrors the x coordinates, so one outline gives both ribbon tails.
    for (const double side : {-1, 1}) {
        canvas.polygon(QPolygonF({{side * 6, 30},
                                  {side * 34, 20},
                                  {side * 56, 70},
                                  {side * 37, 67},
                                  {side * 27, 82}}),
                       2, side < 0 ? kCoral : lipOf(kCoral));
    }
    canvas.star({0, 4}, 57, 50, 14, lipOf(kGold));
    canvas.star({}, 57, 50, 14, kGold);
    canvas.disc({}, 45, tint(kGold, 0.35));
    canvas.disc({}, 41, lipOf(colour));
    canvas.disc({0, 1.5}, 39.5, colour);
    // From the top badge level on, a crown takes the place of the small star and the number.
    if (level >= paths::kTopBadgeLevel) {
        canvas.emoji("👑", {0, -3}, 52);
    } else {
        canvas.star({0, -24}, 8, 3.6, 5, kGold);
        canvas.text({0, 8}, 44, kWhite, QString::number(level));
    }
    return canvas.finish();
}

QImage drawGradeStamp(Grade grade)
{
    struct Look {
        const char* letter;
        const char* praise;
        QColor colour;
        int stars;
    };
    // Rows are picked by the grade's numeric value, so their order must follow Grade's.
    constexpr std::array<Look, 4> looks{{
        {"S", "완벽해요!", kCoral, 3},
        {"A", "훌륭해요!", kGreen, 2},
        {"B", "잘했어요!", kBlue, 1},
        {"C", "힘내요!", kViolet, 0},
    }};
    // at() throws for a grade without a row instead of reading past the array.
    const Look& look = looks.at(std::size_t(grade));

    Canvas canvas(kStampSize);
    drawSeal(canvas, look.colour);
    const std::array<QPointF, 3> places{{{-29, -57}, {0, -64}, {29, -57}}};
    // Gold fills from the left: an A, with 2 stars, leaves the third in a tint of its own colour.
    for (int star = 0; star < std::ssize(places); ++star)
        canvas.star(places[star], 10, 4.6, 5, star < look.stars ? kGold : tint(look.colour, 0.18));
    canvas.text({0, -7}, 88, look.colour, look.letter);
    drawBanner(canvas, look.colour, look.praise);
    return canvas.finish();
}

QImage drawClearStamp(const Group& group)
{
    Canvas canvas(kStampSize);
    drawSeal(canvas, group.colour);
    canvas.emoji(group.icon, {0, -20}, 90);
    for (const double side : {-1, 1})
        canvas.star({side * 63, 6}, 9, 4, 5, kGold);
    drawBanner(canvas, group.colour, "코스 완료!");
    return canvas.finish();
}

} // namespace pelinor::service
