/*
 * Runs the screen that lists the course groups. onLoadComplete() keeps the reply, looks up the
 * current group, fills in the study figures and starts the icon loads. The page stays transparent
 * until the last of these has ended; showList() then hands groups and icons to the shared list,
 * reveals the page and removes the busy indicator.
 */
#include "selectCourse/SelectCourse.h"

#include "common/components/DownComponent.h"
#include "common/components/LevelBar.h"
#include "common/components/TopComponent.h"
#include "myWord/MyWordSelection.h"
#include "selectCourse/components/CourseClip.h"
#include "selectCourse/components/CourseListContainer.h"
#include "selectCourse/components/StartCourseContainer.h"

namespace pelinor {

SelectCourse::SelectCourse() : PageSprite("SelectCourse")
{
    setAlpha(0);
}

void SelectCourse::onLoadComplete(const Xml& reply)
{
    data().selectCourse = reply;
    groups_ = reply["courseGroups"].children("courseGroup");
    for (int index = 0; const Xml& group : groups_) {
        // Without a match, courseNum and courseGroupObj keep their earlier values; if several
        // groups match, the last one wins.
        if (group["groupIdx"].toInt() == data().courseGroupIdx) {
            data().courseNum = index;
            data().courseGroupObj = group;
        }
        ++index;
    }
    wireButtons();
    showStudyInfo(reply["studyInfo"]);
    add<TopComponent>();
    loadIcons();
}

void SelectCourse::wireButtons()
{
    child("btnGroup").gotoFrame("APP");
    child<KovBtn>("noticeBtn").onClickWithSound([] {
        data().managementPage = Data::CONTENT_MANAGEMENT_SUMMARY;
        screens().addContent(Data::CONTENT_MANAGEMENT);
    });
    child<KovBtn>("myWordBtn").onClickWithSound(openMyWordsAfresh);
    child<KovBtn>("scrapBtn").onClickWithSound([] {
        data().myWordListType = "1";
        screens().addContent(Data::CONTENT_MY_WORD);
    });
}

void SelectCourse::showStudyInfo(const Xml& info)
{
    child<TextField>("levelText").setText("Lv. " + info["pLevel"].text());
    child<TextField>("idText").setText(info["player"].text() + " 님");
    child<TextField>("expText").setText(info["pExp"].text() + " / " + info["maxExp"].text());
    child<TextField>("studyTxt").setText(info["cntStudy"].text());
    child<TextField>("completeTxt").setText(info["cntComplete"].text());
    child<TextField>("scrapTxt").setText(info["cntScrap"].text());
    data().pExp = info["pExp"].toInt();
    // The 100. forces a floating-point division, and the lower bound of 1 prevents dividing by
    // zero when maxExp is 0. With 30 of 120 the bar stands at 25.
    child<LevelBar>("expBar").setPercent(100. * data().pExp / std::max(1, info["maxExp"].toInt()));
}

void SelectCourse::loadIcons()
{
    // Without groups no icon callback would ever run, and the page would stay invisible behind the
    // busy indicator.
    if (groups_.empty())
        return showList();
    // Sized before any load starts, so each callback can write to its own row in whatever order
    // the icons arrive, and icons_ stays parallel to groups_.
    icons_.resize(groups_.size());
    for (size_t row = 0; row < groups_.size(); ++row) {
        loadPicture(*this, groups_[row]["groupIcon"].text(), CourseClip::kIconSize,
                    [this, row](const QImage& icon) {
                        icons_[row] = icon;
                        // Counts finished loads instead of testing for the last row: with three
                        // groups the third callback shows the list, whichever row it belongs to.
                        if (++iconsEnded_ == groups_.size())
                            showList();
                    });
    }
}

void SelectCourse::showList()
{
    CourseListContainer& list = CourseListContainer::getInstance();
    list.setPosition();
    list.setInputData(groups_, icons_);
    addChild(list);
    setAlpha(1);
    busy().removeLoading();
}

void SelectCourse::onDestroy()
{
    // This container is a singleton, so it is destroyed explicitly along with the page.
    StartCourseContainer::destroyInstance();
    DownComponentB2B::release();
}

} // namespace pelinor
