/*
 * Answers with the list of courses, a course's files to download, its map of days and its summary.
 * The handlers that concern a learner build one Study and draw progress, word lists and level from
 * it. mapDays() and summariseCourse() get their course from openCourse(), which refuses a locked
 * one; listCourses() shows locked ones by their status, and listCourseFiles() names no learner at
 * all.
 */
#include "api/Endpoints.h"

#include "api/Api.h"
#include "api/Blocks.h"
#include "media/MediaPaths.h"

#include <QFileInfo>

namespace pelinor::service::endpoints {
namespace {

QString nameOf(Status status)
{
    if (status == Status::Locked)
        return "locked";
    // Whatever is neither Locked nor Clear is reported as studying.
    return status == Status::Clear ? "clear" : "studying";
}

struct StudyPeriod {
    QString first;
    QString last;
    int days = 0;
};

StudyPeriod studyPeriod(const Progress& progress, const Course& course)
{
    const auto dates = progress.studyDates(course);
    // Without any study the dates are empty strings and the days 0, so callers need no case of
    // their own.
    if (dates.empty())
        return {};
    const QString format = "yyyy.MM.dd";
    // The days are the number of dates, not the span: study on 1, 2 and 9 May gives 3. Taking
    // front() and back() as first and last relies on studyDates() being in date order.
    return {dates.front().toString(format), dates.back().toString(format), int(dates.size())};
}

void addStudyInfo(Element reply, const Study& study)
{
    // add() returns the element it added to, so info is studyInfo and the level and counts become
    // siblings of player.
    Element info = reply.child("studyInfo").add("player", study.learner().name);
    addLevel(info, levelAt(study.learner().experience));
    addCounts(info, study.lists().counts());
}

} // namespace

void listCourses(Call& call)
{
    const Study study = call.study();
    const Progress& progress = study.progress();
    const QString fileList = call.site.serviceUrl + Api::pathOf("fileList") + "?courseIdx=";

    Element groups = call.reply.child("courseGroups");
    for (const Group& group : call.catalog.groups) {
        // The chain ends on the inner courses element, so the group's own fields must be added
        // before that last child().
        Element courses = groups.child("courseGroup")
                              .add("groupIdx", group.id)
                              .add("groupTitle", group.title)
                              .add("groupSubTitle", group.subtitle.toHtmlEscaped())
                              .add("groupDescription", group.description)
                              .add("groupStatus", nameOf(progress.status(group)))
                              .add("groupIcon", paths::groupIcon(group.id))
                              .add("groupBtnBG", paths::courseCountTag())
                              .add("groupCard", paths::groupCard(group.id))
                              .add("groupMark", paths::groupMark(group.id))
                              .add("groupBGM", QString())
                              .child("courses");
        for (const Course& course : group.courses) {
            // recentStudy is empty for a course that has not been studied, as studyPeriod() then
            // returns empty texts.
            courses.child("course")
                .add("courseIdx", course.id)
                .add("status", nameOf(progress.status(course)))
                .add("progress", progress.percent(course))
                .add("recentStudy", studyPeriod(progress, course).last)
                .add("fileListXml", fileList + QString::number(course.id));
        }
    }
    addStudyInfo(call.reply, study);
}

void listCourseFiles(Call& call)
{
    // Uses course() rather than openCourse(), because the address built in listCourses() carries
    // just a courseIdx, and a lock can be judged only for a learner.
    const Course& course = call.course();
    Element files = call.reply.add("releasedDate", call.catalog.released)
                        .add("remoteDomain", call.site.contentUrl())
                        .child("downFiles");
    // An int would overflow once the media reach 2 GiB.
    qint64 bytes = 0;
    for (const Word* word : course.words()) {
        for (const QString& path : paths::allOf(*word)) {
            files.add("downFileUrl", path);
            // QFileInfo gives a missing file the size 0, so such a file is listed but adds nothing
            // to the total.
            bytes += QFileInfo(call.site.media.path() + path).size();
        }
    }
    call.reply.add("totalFileSize", QString::number(bytes));
}

void mapDays(Call& call)
{
    const Study study = call.study();
    const Course& course = call.openCourse(study);
    std::vector<Element> stages;
    for (const Day& day : course.days) {
        // Opens a dayGroup when a stage's first day comes up. This needs days sorted by stage,
        // with stages counted from 0 without gaps: for stages 0, 0, 1 the vector's size is 0, 1, 1
        // at this test, so the first and third days open a group. If the first day had a later
        // stage, back() would be called on an empty vector.
        if (day.stage == std::ssize(stages))
            stages.push_back(call.reply.child("dayGroup"));
        Element tile = stages.back()
                           .child("day")
                           .add("daySeq", day.number)
                           .add("dayType", day.isBoss() ? "BOSS" : "NORMAL")
                           .add("status", nameOf(study.progress().status(course, day)))
                           .add("dayProgress", study.progress().percent(course, day));
        // A boss tile gets default counts, so it carries the same elements as the other tiles.
        addCounts(tile, day.isBoss() ? WordCounts{} : study.lists().counts(day.words));
    }
    addStudyInfo(call.reply, study);
}

void summariseCourse(Call& call)
{
    const Study study = call.study();
    // Asks only that the course is not locked, so one still being studied gets its summary too.
    const Course& course = call.openCourse(study);
    const StudyPeriod period = studyPeriod(study.progress(), course);
    const WordCounts counts = study.lists().counts(course.words());
    // addCounts() would not do here, as this reply calls its third count cntScraped and not
    // cntScrap.
    call.reply.child("courseStats")
        .add("clearImage", paths::clearStamp(course.groupId))
        .add("studySDate", period.first)
        .add("studyEDate", period.last)
        .add("studyDays", period.days)
        .add("cntStudy", counts.studied)
        .add("cntComplete", counts.memorised)
        .add("cntScraped", counts.scrapped);
}

} // namespace pelinor::service::endpoints
