/*
 * Fits a word into the 450 points of a choice: centred if it is narrow enough, otherwise scrolled
 * until its right end meets the far edge.
 */
#include "games/boss/BossWordButton.h"

#include "runtime/time/Tween.h"

#include <cmath>

namespace pelinor {
namespace {

constexpr double kMargin = 20;
constexpr double kRoom = 450;

} // namespace

void BossWordButton::setWord(const QString& word)
{
    wordText_.setText(word);
    const double overhang = wordText_.textWidth() - kRoom;
    // A word 250 wide has an overhang of -200 and is set at 120.
    if (overhang <= 0)
        return wordText_.setX(kMargin - overhang / 2);

    // 100 points a second, in whole tenths.
    const Duration length = std::min<Duration>(std::round(overhang / 10) * 0.1s, 2s);
    wordText_.setX(kMargin);
    tween(wordText_, length).after(1s).linear().x(kMargin - overhang);
}

void BossWordButton::close()
{
    removeEvent();
    gotoFrame(1);
    wordText_.stopTweens();
}

} // namespace pelinor
