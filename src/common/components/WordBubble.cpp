/*
 * Fits a bubble to its word and flies it across the movie along the points of a cue.
 */
#include "common/components/WordBubble.h"

#include "common/Screen.h"

namespace pelinor {
namespace {

// The widest text for each of the frames "A" to "G"; anything wider takes "H".
constexpr std::array kFrameWidths{160, 175, 190, 205, 220, 235, 260};
constexpr double kWidestWord = 420;

QPointF pointAt(const Xml& percentX, const Xml& percentY)
{
    const auto offset = [](const Xml& percent, double size) {
        // Percentages run from the frame's left or top edge, while the result is measured from its
        // centre: 50 gives 0 and 100 gives half the size. The clamp lets a point lie up to one
        // whole frame outside.
        return std::trunc(std::clamp(percent.toNumber(), -100., 200.) / 100 * size - size / 2);
    };
    return {offset(percentX, Stage::kWidth), offset(percentY, Stage::kHeight)};
}

} // namespace

WordBubble::WordBubble() : Clip("EpisodeWordBubble")
{
    setInputEnabled(false);
}

void WordBubble::setWord(const QString& word)
{
    TextField& field = child<TextField>("wordTxt");
    field.setText(word);
    KovUtil::resizeTxt(field, kWidestWord, 40);
    // Picks the first frame wide enough: a width of 175 gives frame 2, 176 gives frame 3, and 261
    // gives frame 8.
    const auto fit = std::ranges::lower_bound(kFrameWidths, int(field.textWidth()));
    gotoFrame(int(fit - kFrameWidths.begin()) + 1);
}

void WordBubble::fly(const Xml& vocaBox)
{
    const QPointF end = pointAt(vocaBox["endX"], vocaBox["endY"]);
    stopTweens();
    moveTo(pointAt(vocaBox["startX"], vocaBox["startY"]));
    setScale(0);
    setRotation(0);
    tween(*this, 0.4s).x(end.x()).y(end.y()).scale(1).rotation(-360);
    // Starts 0.2 seconds after the arrival, which is the bubble's rest.
    tween(*this, 0.6s).x(-350).after(0.6s).ease(QEasingCurve::InExpo).onComplete([this] {
        land();
    });
}

void WordBubble::land()
{
    stopTweens();
    removeFromParent();
}

} // namespace pelinor
