/*
 * Builds by hand what a screen would otherwise open: each function sets up the data or the
 * scripted reply, brings the app to a suitable screen if one is needed, and then adds the
 * component.
 */
#include "support/OtherEditions.h"

#include "episode/Episode.h"
#include "episode/EpisodeVideo.h"
#include "episode/cueEditor/VideoControlComponent.h"
#include "selectCourse/SelectCourse.h"
#include "selectCourse/components/CourseListContainer.h"
#include "selectCourse/components/StartCourseContainer.h"

namespace pelinor::harness {

void openStartPanel(App& app)
{
    app.service.on("files", fixture("replies/courseFiles.xml"));
    data().courseGroupIdx = 8;
    data().subCourseNum = 1;
    data().courseIdx = "22";
    data().logInfoXML.ensure("common").set("releasedDate", "0");
    app.open(Data::CONTENT_SELECT_COURSE);
    // Comes after open(), because the enter() it may run replaces courseGroupObj and would drop
    // the change.
    data().courseGroupObj["courses"].at("course", 1).set("recentStudy", "2026-03-05");
    CourseListContainer::destroyInstance();

    SelectCourse& screen = SelectCourse::getInstance();
    StartCourseContainer& panel = StartCourseContainer::getInstance();
    // Listens before setPosition(), so that an INIT sent during that call or while settling still
    // adds the panel.
    screen.listenOnce(panel, StartCourseContainer::INIT, [&] { screen.addChild(panel); });
    panel.setPosition();
    app.settle();
}

void openCueEditor(App& app)
{
    app.open(Data::CONTENT_EPISODE_WORD);
    // The button's showing tells that the episode has reached its video.
    app.advanceUntil([&app] { return app.shows("EpisodeVideo/repeatBtn"); });
    EpisodeVideo::getInstance().showGuide();
    VideoControlComponent& editor = VideoControlComponent::getInstance();
    Episode::getInstance().addChild(editor);
    editor.setPosition(0, 500);
    editor.play();
}

void openNoticeBoard(App& app)
{
    // The address has to be in place before the popup is added.
    data().xmlURL["pageView"].set("url_noticeList", app.service.url() + "/api/url_noticeList");
    popups().addPopup(PopupContainer::POPUP_NOTICE);
    app.settle();
}

} // namespace pelinor::harness
