/*
 * Shows a result in two steps: setInputData() displays what Data held before and stores the new
 * values there, then play() animates from old to new using the saved reply. Repeating
 * setInputData() with the same reply would make old and new values equal.
 */
#include "common/components/LevelPanel.h"

#include "common/Screen.h"

namespace pelinor {
namespace {

// The level bar's 300 points are counted from -280, empty, to 20, full.
constexpr double kFullMaskX = 20;

} // namespace

void LevelPanel::setInputData(const Xml& studyInfo)
{
    bar_.setFullMaskAt(kFullMaskX);
    // Saved first, because isPromoted() and showExp() read it below.
    info_ = studyInfo;
    expBefore_ = std::exchange(data().pExp, info_["pExp"].toInt());
    // The reply carries the level already reached, so a promotion to 5 starts by showing 4.
    showLevel(qint64(info_["pLevel"].toInt()) - (isPromoted() ? 1 : 0));
    showExp(expBefore_);
    bar_.setPercent(std::exchange(data().levelPercent, info_["levelPercent"].toInt()));
}

void LevelPanel::play()
{
    tween(expBefore_, info_["pExp"].toInt(), 1s).onUpdate([this](double exp) { showExp(exp); });
    const double percent = info_["levelPercent"].toNumber();
    if (!isPromoted()) {
        bar_.moveToPercent(percent, 1s);
        return;
    }
    bar_.promote(
        percent, [this] { showLevel(info_["pLevel"].toInt()); },
        [this] { popups().addLevelUP(info_["levelUpImage"].text(), info_["pLevel"].text()); });
}

void LevelPanel::showLevel(qint64 level)
{
    child<TextField>("levelTxt").setText("Lv. " + QString::number(level));
}

void LevelPanel::showExp(double exp)
{
    child<TextField>("expTxt").setText(
        QString("%1 / %2").arg(int(exp)).arg(info_["maxExp"].toInt()));
}

} // namespace pelinor
