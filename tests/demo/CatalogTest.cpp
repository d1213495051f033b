/*
 * Checks the course file that comes with the service against what the app needs, then checks that
 * the reader refuses broken course files. The second test makes each broken file from a small
 * valid one by replacing a single piece of text, and expects a `Failure` that names the place.
 */
#include "Failure.h"
#include "Files.h"
#include "catalog/CatalogReader.h"
#include "media/MovieTiming.h"

#include <QFile>

#include <gtest/gtest.h>

namespace pelinor::service {
namespace {

TEST(DemoCourse, SuitsTheApp)
{
    const Catalog catalog = readCatalog(readFile(kDemoCourse));
    EXPECT_GE(catalog.words.size(), 60u);

    // The app moves on after "all known" only when that is ten words.
    for (const Group& group : catalog.groups) {
        for (const Course& course : group.courses) {
            for (const Day& day : course.days)
                EXPECT_TRUE(day.isBoss() || day.words.size() == 10) << course.id;
        }
    }
    for (const auto& [id, word] : catalog.words) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(QFile::exists(":/data/scenes/" + word->art.scene + ".svg"));
        // One flight of the bubble takes 1.2 s.
        const Cue cue = movieCue(*word);
        EXPECT_GT(cue.first.count(), 0);
        // Both gaps must exceed one flight: cues at 1 s and 2 s would fail, while cues at 1 s and
        // 2.5 s pass if the film runs longer than 3.7 s.
        EXPECT_GT((cue.second - cue.first).count(), 1.2);
        EXPECT_GT((movieTiming(*word).length - cue.second).count(), 1.2);
    }
}

TEST(CourseFile, MistakeIsReportedWithItsPlace)
{
    struct Case {
        const char* right;
        const char* wrong;
        const char* place;
    };
    const Case cases[] = {
        {"</deck>", "", "byte"},
        {"id=\"102\"", "id=\"101\"", "word 101"},
        {"as=\"noun\">개", "as=\"thing\">개", "word 102"},
        {"A {dog}.", "A dog.", "word 102"},
        {"A {dog}.", "Two {dogs}.", "word 102"},
        {"cat\"", "caterpillar\"", "word 101: its game"},
        {"crusher", "sequencer", "word 102"},
        {"deck=\"pets\"", "deck=\"pests\"", "course 11"},
        {"<boss/>", "", "course 11"},
        {"<deck ", "<deck pairs=\"true\" ", "deck pets"},
        {"<group ", "<group after=\"11\" ", "group 1"},
    };
    // If `right` no longer occurs in the small course, nothing is replaced, the valid file is
    // accepted and the case fails, so a stale case does not go unnoticed.
    for (const auto& [right, wrong, place] : cases) {
        try {
            readCatalog(readFile(SMALL_COURSE).replace(right, wrong));
            ADD_FAILURE() << "accepted " << wrong << " for " << right;
        } catch (const Failure& failure) {
            EXPECT_TRUE(QString(failure.what()).contains(place)) << failure.what();
        }
    }
}

} // namespace
} // namespace pelinor::service
