/*
 * Composes the pictures of words, groups, the learner and mentors, each on a fresh Canvas whose
 * finished image is returned. Colours come from the subject's id or the group's own colour,
 * thinned for backgrounds and darkened for lips and names. Square icons share drawTile, and the
 * word and mentor pictures share drawSpotlight. No state is kept between calls, which MediaMaker
 * makes from several threads.
 */
#include "media/CoursePictures.h"

#include "media/Canvas.h"

#include <QPainterPath>

#include <array>

namespace pelinor::service {
namespace {

using namespace colours;

constexpr int kSharp = 2;

QColor accentOf(int id)
{
    static constexpr std::array accents{kBlue, kGreen, kCoral, kTeal, kGold, kViolet};
    // Ids go round the six colours: 7 takes green, as 1 does. The size is unsigned, so the index
    // stays in range for a negative id too.
    return accents[id % accents.size()];
}

// Yellow needs more of itself than the darker colours to show as much.
QColor wash(QColor accent, double strength)
{
    return tint(accent, accent == kGold ? 1.5 * strength : strength);
}

QImage drawTile(const QString& emoji, QColor accent)
{
    Canvas canvas({120, 120}, kSharp);
    canvas.box(canvas.bounds(), 24, wash(accent, 0.19));
    canvas.emoji(emoji, canvas.bounds().center(), 84);
    return canvas.finish();
}

void drawSpotlight(Canvas& canvas, QColor accent, QPointF centre, double radius)
{
    canvas.box(canvas.bounds(), 24, wash(accent, 0.16));
    canvas.disc(centre, radius, wash(accent, 0.32));
    const double side = canvas.bounds().width();
    canvas.star({52, 58}, 15, 4, 4, kWhite);
    // The lower ornaments roughly mirror the upper ones about the centre's height, not the
    // canvas's: with a mentor's centre at 170 this star lands at 278, above the name.
    canvas.star({side - 50, 2 * centre.y() - 62}, 15, 4, 4, kWhite);
    canvas.disc({92, 36}, 5, wash(accent, 0.4));
    canvas.disc({34, 112}, 4, wash(accent, 0.4));
    canvas.disc({side - 92, 2 * centre.y() - 36}, 5, wash(accent, 0.4));
    canvas.disc({side - 32, 2 * centre.y() - 116}, 4, wash(accent, 0.4));
}

} // namespace

QImage drawWordPicture(const Word& word)
{
    Canvas canvas({529, 336}, kSharp);
    const QPointF centre = canvas.bounds().center();
    drawSpotlight(canvas, accentOf(word.id), centre, 144);
    const auto drawAside = [&](const QString& emoji, QPointF place, double degrees) {
        canvas.disc(place, 46, kPaper);
        canvas.emoji(emoji, place, 58, degrees);
    };
    // Both asides lie about 200 points from the centre, so their discs of 46 stay clear of the
    // spotlight's 144.
    drawAside(word.art.left, centre + QPointF(-178, 92), -8);
    drawAside(word.art.right, centre + QPointF(178, -92), 8);
    canvas.emoji(word.art.picture, centre, 196);
    return canvas.finish();
}

QImage drawWordIcon(const Word& word)
{
    return drawTile(word.art.picture, accentOf(word.id));
}

QImage drawGroupIcon(const Group& group)
{
    return drawTile(group.icon, group.colour);
}

// The app writes the word across the middle and adds its own buttons, so the card stays quiet.
QImage drawGroupCard(const Group& group)
{
    constexpr double kRadius = 30;
    constexpr double kLip = 9;
    Canvas canvas({530, 357});
    const QRectF face = canvas.bounds().adjusted(0, 0, 0, -kLip);
    // The lip goes first and the face over it, so just its lowest 9 points show.
    canvas.box(canvas.bounds().adjusted(0, kLip, 0, 0), kRadius, lipOf(group.colour));
    canvas.box(face, kRadius, group.colour);

    const QRectF paper = face.adjusted(8, 8, -8, -8);
    QPainterPath inside;
    // Taking the inset off the radius as well keeps the border 8 wide round the corners.
    inside.addRoundedRect(paper, kRadius - 8, kRadius - 8);
    canvas.painter().fillPath(inside, kPaper);
    const auto hill = [&](QPointF centre, double width, double height, double strength) {
        // addEllipse takes radii, so the first hill's top is at 370 - 105 = 265. Its centre lies
        // below the paper, and the intersection cuts it off at the paper's edge.
        QPainterPath shape;
        shape.addEllipse(centre, width, height);
        canvas.painter().fillPath(shape.intersected(inside), tint(group.colour, strength));
    };
    hill({110, 370}, 270, 105, 0.12);
    hill({450, 380}, 250, 125, 0.2);
    canvas.star({478, 52}, 12, 3, 4, tint(group.colour, 0.4));
    canvas.disc({450, 36}, 4, tint(group.colour, 0.3));
    return canvas.finish();
}

QImage drawGroupMark(const Group& group)
{
    Canvas canvas({170, 56});
    const QRectF pill(0, 4, 170, 42);
    canvas.box(pill, 21, lipOf(group.colour));
    canvas.disc({21, 25}, 17, kPaper);
    canvas.emoji(group.icon, {21, 25}, 24);
    // 116 points round 101 run from 43 to 159, clear of the icon's disc, which ends at 38.
    canvas.text({101, 25}, 19, kWhite, group.title, 116);
    return canvas.finish();
}

QImage drawCourseCountTag()
{
    Canvas canvas({78, 30});
    canvas.box(canvas.bounds(), 15, kBlue);
    return canvas.finish();
}

QImage drawLearner()
{
    return drawTile("🐥", kTeal);
}

QImage drawMentor(const Mentor& mentor)
{
    Canvas canvas({530, 400});
    const QPointF centre(265, 170);
    drawSpotlight(canvas, accentOf(mentor.id), centre, 136);
    canvas.emoji(mentor.picture, centre, 180);
    canvas.text({265, 350}, 34, lipOf(lipOf(accentOf(mentor.id))), mentor.name);
    return canvas.finish();
}

} // namespace pelinor::service
