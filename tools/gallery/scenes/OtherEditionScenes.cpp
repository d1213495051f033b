/*
 * Drives the app through screens that the study-day scenes leave out and shoots each stage under a
 * name of its own. Each scene is a constant built from a name and a function, which receives the
 * Studio and does its steps strictly in order, since every shot shows what the steps before it
 * left behind.
 */
#include "Gallery.h"

#include "myWord/components/MentorVideo.h"
#include "support/OtherEditions.h"

namespace pelinor::gallery {
namespace {

const Scene business("other-business", [](Studio& app) {
    const QString file = "course/a01_d1_02.mp3";
    app.enter();
    harness::openStartPanel(app);
    app.shoot("business-download");
    // Both are set before the tap, so the download is still pending for the first shot and fails
    // only at the release.
    app.service.fail(file);
    app.service.hold(file);
    app.tap("downBtn");
    app.shoot("business-downloading");
    app.service.release(file);
    app.settle();
    app.shoot("business-download-failed");
    app.service.restore(file);
    app.tap("downBtn");
    app.shoot("business-start");
    popups().addPopup(PopupContainer::POPUP_FILEMANAGER);
    app.settle();
    app.shoot("stored-courses");
});

const Scene notices("other-notices", [](Studio& app) {
    app.open(Data::CONTENT_SELECT_COURSE);
    popups().addPopup(PopupContainer::POPUP_NOTICE);
    app.shoot("notices-none");
    harness::openNoticeBoard(app);
    app.shoot("notices");
});

const Scene mentor("other-mentor", [](Studio& app) {
    app.open(Data::CONTENT_SELECT_COURSE);
    app.open(Data::CONTENT_SELECT_MENTOR);
    app.shoot("mentor-choice");
    app.tap("selectBtn1");
    app.shoot("mentor-confirm");
    app.tap("PopupContainer/btn");
    MentorVideo::getInstance().open("/movie/mentor.mp4");
    app.advance(1.2s);
    app.shoot("mentor-movie");
});

const Scene cue("other-cue-editor", [](Studio& app) {
    harness::openCueEditor(app);
    app.advance(0.2s);
    app.tapAt({450, 532});
    app.tapAt({300, 330});
    app.tapAt({860, 190});
    app.press({560, 120});
    app.advance(0.1s);
    app.shoot("cue-editor");
});

} // namespace
} // namespace pelinor::gallery
