/*
 * Fills one row of the course list and decides where a tap on it leads. The tap stores the row's
 * group in the shared data; a group with several courses then goes straight to the chooser popup,
 * while a single course first has its stored files checked by FileUtil, whose answer picks the
 * course screen or the chooser.
 */
#include "selectCourse/components/CourseClip.h"

#include "common/Screen.h"
#include "common/components/DragScroller.h"
#include "utils/FileUtil.h"
#include "utils/StoredCourses.h"

namespace pelinor {
namespace {

// A click after the list has moved farther than this belongs to a drag and is dropped; exactly 10
// still counts as a tap.
constexpr double kLongestTapTravel = 10;

void openChooser()
{
    playButtonSound();
    popups().addPopup(PopupContainer::POPUP_SELECT_COURSE);
}

} // namespace

CourseClip::CourseClip(int index, const DragScroller& scroller) : Clip("CourseClip"), index_(index)
{
    child<KovBtn>("hit").onClick([this, &scroller] {
        if (scroller.displacement() <= kLongestTapTravel)
            choose();
    });
}

void CourseClip::setInputData(const Xml& group)
{
    group_ = group;
    TextField& title = child<TextField>("titleTxt");
    title.setText(group["groupTitle"].text());
    child<TextField>("subTitleTxt").setHtml(group["groupSubTitle"].text());
    child("statusMc").gotoFrame(group["groupStatus"].text());
    TextField& count = child<TextField>("subCourseNumTxt");
    count.setText(QString::number(group["courses"].count("course")) + "개 코스");

    // The count and its badge follow the measured title, so its text must be set first: a title at
    // x 130 and 200 wide puts both at 340.
    const double badgeX = title.x() + title.textWidth() + 10;
    count.moveTo(badgeX, 33);
    PictureHolder& badge = child<PictureHolder>("badgeSp");
    badge.moveTo(badgeX, 30);
    badge.load(group["groupBtnBG"].text(), {{78, 30}, QColor(0x1AC6F2)}, kOwnSize);
}

void CourseClip::setInputImage(const QImage& icon)
{
    Node& holder = child<Node>("imageSp");
    holder.destroyChildren();
    Bitmap& shown =
        icon.isNull() ? holder.add<Bitmap>(kIconSize, QColor(0xD0C9C4)) : holder.add<Bitmap>(icon);
    // Icons may come in other sizes, so the bitmap is brought to 115 by 115 whichever branch made
    // it.
    shown.setSize(kIconSize.width(), kIconSize.height());
}

void CourseClip::choose()
{
    const std::vector<Xml> courses = group_["courses"].children("course");
    // Returns before the shared data is touched; past this point front() is valid.
    if (group_["groupStatus"] == "locked" || courses.empty())
        return;
    data().courseNum = index_;
    data().courseGroupObj = group_;
    data().courseGroupIdx = group_["groupIdx"].toInt();
    // A check still under way for another row must not answer for this one.
    FileUtil::getInstance().cancelVersionChk();
    if (courses.size() > 1)
        openChooser();
    else
        checkStoredFiles(courses.front());
}

void CourseClip::checkStoredFiles(const Xml& course)
{
    data().subCourseNum = 0;
    data().courseIdx = course["courseIdx"].text();

    // The list listens, so that its rows share one set of listeners.
    Node& list = *parent();
    FileUtil& storage = FileUtil::getInstance();
    // VERSION_NEW means that the remembered date equals the released one, so the course can open
    // at once.
    list.listen(storage, FileUtil::VERSION_NEW,
                [] { screens().addContent(Data::CONTENT_BIZ_COURSE); });
    list.listen(storage, FileUtil::VERSION_OLD, openChooser);
    list.listen(storage, FileUtil::VERSION_EMPTY, openChooser);
    storage.versionChk(course["fileListXml"].text(), storedCourses::releasedDate());
}

} // namespace pelinor
