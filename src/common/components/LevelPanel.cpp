#include "common/components/LevelPanel.h"

#include "common/Screen.h"
#include "common/components/LevelBar.h"

namespace pelinor {

void LevelPanel::setStudyInfo(const Xml& studyInfo)
{
    studyInfo_ = studyInfo;
    oldExperience_ = std::exchange(data().pExp, studyInfo["pExp"].toInt());
    const int oldPercent = std::exchange(data().levelPercent, studyInfo["levelPercent"].toInt());

    const qint64 level = studyInfo["pLevel"].toInt();
    showLevel(isPromoted() ? level - 1 : level);
    showExperience(oldExperience_);
    child<LevelBar>("levelBar").setPercent(oldPercent);
}

void LevelPanel::play()
{
    tween(oldExperience_, studyInfo_["pExp"].toInt(), 1s).onUpdate([this](double points) {
        showExperience(int(points));
    });

    LevelBar& bar = child<LevelBar>("levelBar");
    const double percent = studyInfo_["levelPercent"].toNumber();
    if (!isPromoted()) {
        bar.moveToPercent(percent, 1s);
        return;
    }
    const Xml level = studyInfo_["pLevel"];
    bar.promote(
        percent, [this, level] { showLevel(level.toInt()); },
        [this, level] { popups().addLevelUP(studyInfo_["levelUpImage"].text(), level.text()); });
}

void LevelPanel::showLevel(qint64 level)
{
    child<TextField>("levelTxt").setText(QString("Lv. %1").arg(level));
}

void LevelPanel::showExperience(int points)
{
    const int needed = studyInfo_["maxExp"].toInt();
    child<TextField>("expTxt").setText(QString("%1 / %2").arg(points).arg(needed));
}

} // namespace pelinor
