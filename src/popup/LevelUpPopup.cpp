/*
 * Builds the level-up box in two steps. setPosition() places the frame and the still invisible
 * effectMc, then createLevelUp() fills in the texts and loads the badge. That order is required,
 * because the badge takes its place from effectMc.
 */
#include "popup/LevelUpPopup.h"

#include "common/Screen.h"

namespace pelinor {
namespace {

constexpr double kBadgeSide = 150;

} // namespace

void LevelUpPopup::setPosition(int x, int y, int width, int height)
{
    layOutFrame(QRect(x, y, width, height));
    Clip& effect = child("effectMc");
    effect.setAlpha(0);
    // The default 650 by 450 puts this at (325, 190), so the 150-wide badge, moved back by half
    // its side, starts at (250, 115).
    effect.moveTo(QPoint(width / 2, height / 2 - 35));
}

void LevelUpPopup::createLevelUp(const QString& badgePath, const QString& level)
{
    child<TextField>("titleText").setText("Level Up!");
    TextField& praise = child<TextField>("messageText");
    praise.setText("You've promoted");
    praise.setY(280);
    TextField& newLevel = child<TextField>("messageText1");
    newLevel.setText("Level. " + level);
    newLevel.setY(330);

    PictureHolder& badge = add<PictureHolder>();
    badge.moveTo(child("effectMc").position() - QPointF(kBadgeSide, kBadgeSide) / 2);
    badge.load(badgePath, {{kBadgeSide, kBadgeSide}, Qt::yellow}, {kBadgeSide, kBadgeSide},
               [this](Bitmap& shown, bool isPicture) {
                   // Size and effect are applied whether or not a real picture arrived; only the
                   // sound depends on isPicture.
                   shown.setSize(kBadgeSide, kBadgeSide);
                   child("effectMc").setAlpha(1);
                   if (isPicture)
                       sound().playEffectClear(SoundComponent::EFFECT_LEVELUP);
               });
}

} // namespace pelinor
