/*
 * Copies the learner's study information from the reply into the panel's text fields and level
 * bar. Experience and level percent go through Data as integers, while the counts are shown as the
 * service's text.
 */
#include "bizCourse/components/UserInformationClip.h"

#include "common/Screen.h"
#include "common/components/LevelBar.h"

namespace pelinor {

void UserInformationClip::setInputData(const Xml& studyInfo)
{
    data().pExp = studyInfo["pExp"].toInt();
    data().levelPercent = studyInfo["levelPercent"].toInt();
    child<TextField>("levelTxt").setText("Lv. " + studyInfo["pLevel"].text());
    // Reads the value stored just above, so the bar and Data agree.
    child<LevelBar>("levelBar").setPercent(data().levelPercent);
    child<TextField>("nameTxt").setText(studyInfo["player"].text());
    child<TextField>("studyTxt").setText(studyInfo["cntStudy"].text());
    child<TextField>("completeTxt").setText(studyInfo["cntComplete"].text());
    child<TextField>("scrapTxt").setText(studyInfo["cntScrap"].text());
}

} // namespace pelinor
