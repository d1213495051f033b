/*
 * Fills the day map from the service's reply and steps from one day to the next. onLoadComplete()
 * keeps the reply in Data, binds its groups and days to the clips in the art, and only then shows
 * the page. goToNextDay() later reads the following day from that stored reply, so it depends on
 * the map having been loaded.
 */
#include "bizCourse/BizCourse.h"

#include "bizCourse/components/BizClip.h"
#include "bizCourse/components/UserInformationClip.h"
#include "common/components/TopComponent.h"
#include "myWord/MyWordSelection.h"

namespace pelinor {
namespace {

// Groups and days beyond these limits are left out, as the loops look up one named clip for each.
constexpr int kMostGroups = 4;
constexpr int kMostDaysInGroup = 10;

} // namespace

BizCourse::BizCourse() : PageSprite("BizCourse")
{
    // Hidden until onLoadComplete() has filled the map.
    setAlpha(0);
    child<TopComponent>("topMc");
}

void BizCourse::onLoadComplete(const Xml& reply)
{
    data().selectDayInfo = reply;
    bindDays(reply);

    UserInformationClip& panel = add<UserInformationClip>();
    panel.setInputData(reply["studyInfo"]);
    panel.moveTo(18, 100);
    add<KovBtn>("MyWordBtn").withPressFrame().onClickWithSound(openMyWordsAfresh).moveTo(31, 472);

    setAlpha(1);
    busy().removeLoading();
}

// The art is told how many there are, so that it can spread a short course over the map.
void BizCourse::bindDays(const Xml& reply)
{
    const int groups = std::min(reply.count("dayGroup"), kMostGroups);
    setArtProperty("groups", groups);
    // The pelican's cheer for the road to the boss would ring false once the boss has fallen.
    setArtProperty("isCourseClear", lastDayOf(reply)["status"] == "clear");
    for (int groupNum = 0; groupNum < groups; ++groupNum) {
        const Xml group = reply.at("dayGroup", groupNum);
        const int days = std::min(group.count("day"), kMostDaysInGroup);
        Clip& container = child("dayContainer" + QString::number(groupNum));
        container.setArtProperty("days", days);
        // Clips are found by position: the fourth day of the second group is "day3" in
        // "dayContainer1".
        for (int dayNum = 0; dayNum < days; ++dayNum)
            container.child<BizClip>("day" + QString::number(dayNum))
                .setInputData(group.at("day", dayNum), groupNum, dayNum);
    }
}

Xml lastDayOf(const Xml& dayMap)
{
    // Uses the reply's real counts, not the map's limits: with 3 groups and 7 days in the last, it
    // takes group 2, day 6.
    const Xml group = dayMap.at("dayGroup", dayMap.count("dayGroup") - 1);
    return group.at("day", group.count("day") - 1);
}

void goToNextDay()
{
    Data& state = data();
    // The increment is stored too, so dayNum already points at the new day when the next screen
    // opens. dayGroupNum stays as it is.
    const Xml day = state.selectDayInfo.at("dayGroup", state.dayGroupNum).at("day", ++state.dayNum);
    state.dayOrder = day["daySeq"].text();
    state.dayType = day["dayType"].text();
    screens().addContent(state.dayType == "BOSS" ? Data::CONTENT_BOSS_COURSE
                                                 : Data::CONTENT_BIZ_COURSE);
}

} // namespace pelinor
