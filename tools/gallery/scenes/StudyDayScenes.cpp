/*
 * Takes the app through a day of study, from choosing a course to clearing it, and shoots the
 * screens on the way. A scene first scripts what the service is to answer, then opens the screen,
 * so a changed reply needs the screen opened again before it can show. Overrides last until they
 * are restored or replaced, which makes the order of steps within a scene matter.
 */
#include "Gallery.h"

namespace pelinor::gallery {
namespace {

const Scene courses("day-courses", [](Studio& app) {
    app.open(Data::CONTENT_SELECT_COURSE);
    app.shoot("courses");
    app.tap("CourseClip[0]");
    app.shoot("courses-chooser-one");
    app.tap("closeBtn");
    app.tap("CourseClip[1]");
    app.shoot("courses-chooser-five");
});

const Scene map("day-map", [](Studio& app) {
    app.open(Data::CONTENT_BIZ_COURSE);
    app.shoot("day-map");
    // A map of only two days, the second a locked BOSS day, to set beside the default reply shot
    // above.
    app.service.on("url_selectDay", R"(<r><dayGroup>
        <day><daySeq>1</daySeq><status>studying</status></day>
        <day><daySeq>2</daySeq><status>locked</status><dayType>BOSS</dayType></day></dayGroup>
        <studyInfo><pLevel>1</pLevel><player>새싹</player><cntStudy>0</cntStudy>
        <cntComplete>0</cntComplete><cntScrap>0</cntScrap></studyInfo></r>)");
    app.open(Data::CONTENT_BIZ_COURSE);
    app.shoot("day-map-short");
    // Replaces the reply above. Both days are now clear, and the totals agree with the first day:
    // 8 complete and 2 scrapped make the 10 studied.
    app.service.on("url_selectDay", R"(<r><dayGroup>
        <day><daySeq>1</daySeq><status>clear</status><cntComplete>8</cntComplete>
        <cntScrap>2</cntScrap></day>
        <day><daySeq>2</daySeq><status>clear</status><dayType>BOSS</dayType></day></dayGroup>
        <studyInfo><pLevel>2</pLevel><player>새싹</player><cntStudy>10</cntStudy>
        <cntComplete>8</cntComplete><cntScrap>2</cntScrap></studyInfo></r>)");
    app.open(Data::CONTENT_BIZ_COURSE);
    app.shoot("day-map-cleared");
});

const Scene check("day-check", [](Studio& app) {
    app.open(Data::CONTENT_SELECT_WORD_KNOW);
    app.tap("knowBtn[1]");
    app.tap("knowBtn[6]");
    app.shoot("known-words");
    app.service.on("url_selectWordKnown", harness::fixture("replies/pairs.xml"));
    app.open(Data::CONTENT_SELECT_WORD_KNOW);
    app.tap("knowBtn[1]");
    app.shoot("known-words-pairs");
    // Without this the last shot would still be built from the pairs, not from the default words.
    app.service.restore("url_selectWordKnown");
    app.service.fail("pic/110x110/none/1F33B.png");
    app.open(Data::CONTENT_SELECT_WORD_KNOW);
    app.shoot("known-words-failed-picture");
});

const Scene carousel("day-carousel", [](Studio& app) {
    app.open(Data::CONTENT_SELECT_WORD);
    app.tap("WordClip[1]");
    app.advance(2s);
    app.shoot("carousel");
    app.tapAt({293, 590}); // The third tab.
    app.advance(2s);
    app.shoot("carousel-skipped");
});

const Scene clear("day-clear", [](Studio& app) {
    app.open(Data::CONTENT_DAY_CLEAR);
    app.advance(1.5s);
    app.tap("DayClearListClip[2]");
    app.advance(0.3s);
    app.shoot("day-clear");
    app.service.fail("pic/110x110/none/1F33B.png");
    app.open(Data::CONTENT_DAY_CLEAR);
    app.advance(1.5s);
    app.shoot("day-clear-failed-picture");
    // The course-clear shot is to have its pictures, so the failure ends before that screen opens.
    app.service.restore("pic/110x110/none/1F33B.png");
    app.open(Data::CONTENT_COURSE_CLEAR);
    app.advance(6s);
    app.shoot("course-clear");
});

} // namespace
} // namespace pelinor::gallery
