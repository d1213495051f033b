/*
 * Shows one course and moves through the states of its files: ready to download, downloading,
 * complete. setPosition() takes the course from the shared data and starts the check; from then on
 * setStatus() drives everything, switching the frame, attaching that state's handlers and
 * announcing the change.
 */
#include "selectCourse/components/StartCourseContainer.h"

#include "common/Screen.h"
#include "common/components/DownComponent.h"
#include "utils/StoredCourses.h"

namespace pelinor {

void StartCourseContainer::setPosition(double x, double y)
{
    moveTo(x, y);
    // The chosen group and course number must be in the shared data before this call.
    course_ = data().courseGroupObj["courses"].at("course", data().subCourseNum);
    Node& background = create<Node>("WordknowBG");
    background.setSize(700, 560);
    addChildAt(background, 0);
    showCourse();
    checkStoredFiles();
}

void StartCourseContainer::showCourse()
{
    const Xml group = data().courseGroupObj;
    child<TextField>("titleTxt").setText(group["groupTitle"].text());
    child<TextField>("detailTxt").setHtml(group["groupDescription"].text());
    Clip& titles = child("titleGroup");
    // Centres the title block on y 115: a height of 90 puts its top at 70.
    titles.setY(int(115 - titles.height() / 2));

    PictureHolder& icon = child<PictureHolder>("imageSp");
    icon.moveTo(65, 55);
    icon.loadToSize(group["groupIcon"].text(), {{120, 120}, Qt::white});

    Clip& tile = child("subCourse");
    tile.child("downSp").setVisible(false);
    tile.child<TextField>("courseTxt").setNumber(data().subCourseNum + 1);
    tile.moveTo(76, 287);
}

void StartCourseContainer::checkStoredFiles()
{
    // Without a released date in the login data there is no check, and the panel offers the start
    // button before setPosition() returns.
    if (data().logInfoXML["common"]["releasedDate"].text().isEmpty())
        return setStatus(DOWN_COMPLETE);

    FileUtil& storage = FileUtil::getInstance();
    // FileUtil is shared, so the first answer drops the listeners; a later check made for
    // something else must not change this panel's status.
    const auto settleOn = [this, &storage](Id status) {
        return [this, &storage, status] {
            unlisten(storage);
            setStatus(status);
        };
    };
    listen(storage, FileUtil::VERSION_EMPTY, settleOn(DOWN_READY));
    listen(storage, FileUtil::VERSION_OLD, settleOn(DOWN_READY));
    listen(storage, FileUtil::VERSION_NEW, settleOn(DOWN_COMPLETE));
    storage.versionChk(course_["fileListXml"].text(), storedCourses::releasedDate());
}

void StartCourseContainer::setStatus(Id status)
{
    status_ = status;
    gotoFrame(status);
    if (status == DOWN_READY)
        offerDownload();
    else if (status == DOWN_LOADING)
        download();
    else if (status == DOWN_COMPLETE)
        offerStart();
    // Sent last, so that a listener finds the new status, frame and handlers in place.
    dispatch(INIT);
}

void StartCourseContainer::offerDownload()
{
    KovBtn& button = child<KovBtn>("downBtn");
    button.withPressFrame().onClickWithSound([this, &button] {
        // One press starts one download. If that fails, DOWN_READY comes round again and attaches
        // a new handler.
        button.removeEvent();
        setStatus(DOWN_LOADING);
    });
}

void StartCourseContainer::download()
{
    // A retry after a failure passes here again, and must get a fresh panel instead of the one
    // that failed.
    DownComponentB2B::release();
    DownComponentB2B& panel = DownComponentB2B::getInstance();
    addChild(panel);
    panel.setPosition();
    listen(panel, DownComponentB2B::LOAD_COMPLETE, [this] { setStatus(DOWN_COMPLETE); });
    listen(panel, DownComponentB2B::LOAD_FAILED, [this] {
        setArtProperty("hasFailed", true);
        setStatus(DOWN_READY);
    });
}

void StartCourseContainer::offerStart()
{
    child<TextField>("dateTxt").setText(course_["recentStudy"].text());

    const int percent = std::clamp(course_["progress"].toInt(), 0, 100);
    Clip& progress = child("perSp");
    Clip& bar = progress.child("barSp");
    // The bar slides in from the left: at a width of 200, 0 percent gives x -198, 50 gives -98 and
    // 100 gives 2.
    bar.setX(2 - bar.width() + bar.width() * percent / 100);
    progress.child<TextField>("perTxt").setText(QString::number(percent) + '%');

    child<KovBtn>("startBtn").withPressFrame().onClickWithSound([this] {
        screens().addContent(Data::CONTENT_BIZ_COURSE);
        // Must stay the last step, as the container is not to be used after it.
        destroy();
    });
}

void StartCourseContainer::onDestroy()
{
    DownComponentB2B::release();
}

} // namespace pelinor
