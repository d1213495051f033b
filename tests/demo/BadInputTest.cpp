/*
 * Sends the service requests that it must refuse and checks that the database is the same
 * afterwards. Most tests take a dump once their preparations are done, send the requests and
 * compare a new dump with it, so a preparation moved below the dump would look like a change. The
 * last test looks at files instead: it lays some inside and outside the content folder and asks
 * for them by devious paths.
 */
#include "ServiceFixture.h"

#include "Files.h"

namespace pelinor::service {
namespace {

using BadInput = ServiceFixture;

TEST_F(BadInput, IsRefusedAndChangesNothing)
{
    app.call("knowWordAct", kAnimals + "&kwStr=1111111111");
    // Both records are real and open, so the cases below that use them are refused for their
    // values or for the wrong kind of record, not because the record is unknown.
    const std::string episode = app.openEpisode(kAnimals, 1);
    const std::string boss = app.openBoss(kAnimalBoss);
    const std::string food = "courseIdx=21&dayOrder=1";
    const std::string speeds = "&allowMWA=1&speedMW=1&speedMG=1";
    // Queries with a pIdx of their own keep the client from adding the valid one; "%2B1" decodes
    // to +1. The two kinds of record are also swapped: a boss record goes to wordSummary and an
    // episode to gameBossClearAct.
    const std::pair<std::string, std::string> cases[] = {
        {"selectCourse", "pIdx="},
        {"selectCourse", "pIdx=1"},
        {"myWordInfo", "pIdx=99999999999999999999&vocaIdx=101"},
        {"selectCourse", "pIdx=18446744073709551616"}, // One more than the largest key.
        {"selectCourse", "pIdx=-1"},
        {"selectCourse", "pIdx=0"},
        {"selectCourse", "pIdx=%2B1"},
        {"selectDay", "courseIdx=99"},
        {"selectDay", "courseIdx=51"},                       // Locked.
        {"wordInfo", "courseIdx=21&dayOrder=2&cellOrder=1"}, // Locked.
        {"gameBoss", "courseIdx=21&dayOrder=3"},             // Locked.
        {"gameBoss", kAnimals},
        {"wordInfo", kAnimalBoss + "&cellOrder=1"},
        {"wordInfo", kAnimals + "&cellOrder=0"},
        {"wordInfo", kAnimals + "&cellOrder=11"},
        {"dayClear", "courseIdx=11&dayOrder=3"},
        {"knowWordAct", food + "&kwStr=111111111"},
        {"knowWordAct", food + "&kwStr=111111111x"},
        {"skipAct", "logCellSubIdx=1"},
        {"wordSummary", episode},
        {"wordSummary", episode + "&rLife=4"},
        {"wordSummary", boss + "&rLife=3"},
        {"gameBossClearAct", episode + "&rW=0&sCB=0&rCB=1"},
        {"gameBossClearAct", boss + "&rW=11&sCB=0&rCB=0"},
        {"gameBossClearAct", boss + "&rW=0&sCB=46&rCB=10"},
        {"gameBossClearAct", boss + "&rW=5&sCB=0&rCB=6"},
        {"scrapAct", "vocaIdx=1&isScraped=Y"},
        {"scrapAct", "vocaIdx=101&isScraped=yes"},
        {"myWordList", "sType=3&sOpt=1&sOpt2=A&sStart=1"},
        {"myWordList", "sType=1&sOpt=1&sOpt2=A&sStart=0"},
    };
    // The app shows the message of a refused change of settings or reset, and takes any other
    // refusal for a failed request.
    const std::pair<std::string, std::string> shown[] = {
        {"resetAct", "pIdx=1%20OR%201=1"},
        {"setUpAct", "volBGM=10&volEffect=nan" + speeds},
        {"setUpAct", "volBGM=101&volEffect=10" + speeds},
        {"setUpAct", "volBGM=10&volEffect=10&allowMWA=1&speedMW=1&speedMG=3"},
        {"setUpAct", "vmIdx=3"},
    };
    const auto before = dump();
    // The parameter is generic because the two arrays differ in length. Comparing dumps after each
    // request, not once at the end, names the request that changed something.
    const auto refused = [&](const auto& requests, int status) {
        for (const auto& [endpoint, query] : requests) {
            SCOPED_TRACE(endpoint + "?" + query);
            const Response reply = app.call(endpoint, query);
            EXPECT_EQ(reply.status, status);
            EXPECT_EQ(reply.text("returnStatus"), "FAIL");
            EXPECT_NE(reply.text("errorMsg"), "");
            EXPECT_EQ(dump(), before);
        }
    };
    refused(cases, 400);
    // Here the status is 200 and only returnStatus tells of the refusal. The value nan is a case
    // of its own: it compares false with both ends of a range, so a test for "too small or too
    // large" would let it through.
    refused(shown, 200);
}

TEST_F(BadInput, OnlyAServiceForAuthorsOffersOrTakesTheCueEditorsSave)
{
    const std::string cue = "?vocaIdx=101&dispTime=1&dispTime2=2&startX=1&startY=2&endX=3&endY=4";
    EXPECT_EQ(app.table().text("pageAct/url_vocaBoxAct"), "");
    const auto before = dump();
    // The table offers no address for this endpoint, so `call` could not reach it; `get` with the
    // full address shows that the path itself is closed too.
    EXPECT_EQ(app.get(server.url().toStdString() + "/xmlPelinor/vocaBoxAct.php" + cue).status, 404);
    EXPECT_EQ(dump(), before);

    // A second service over the same database and catalog, which differs in the authoring flag.
    WebServer authoring(database, catalog,
                        {.mediaFolder = folder.filePath("media"), .isAuthoring = true});
    Client author(authoring.url().toStdString());
    EXPECT_EQ(author.call("vocaBoxAct", "vocaIdx=101&dispTime=1").status, 400);
    // `call` puts in its own question mark, so the one in `cue` is cut off. This client never
    // logged in and sends an empty pIdx, yet the save passes.
    EXPECT_EQ(author.call("vocaBoxAct", cue.substr(1)).text("returnStatus"), "PASS");
    EXPECT_NE(dump(), before);
}

TEST_F(BadInput, RequestThatFailsHalfWayIsUndone)
{
    const std::string report = app.openEpisode(kAnimals, 1) + "&rLife=3";
    // Dropped after the episode is opened, so that only the report meets the missing table, and
    // before the dump, so that the drop itself does not count as a change.
    database.run("DROP TABLE studied_words"); // The last that a report writes to.
    const auto before = dump();
    EXPECT_EQ(app.call("wordSummary", report).status, 500);
    EXPECT_EQ(dump(), before);
}

TEST_F(BadInput, NoPathLeavesTheContentFolder)
{
    writeFile(folder.filePath("media/word/inside.png"), "inside");
    writeFile(folder.filePath("media/.stamp"), "private");
    // The name begins with "media", so a check that merely compares the start of the path would
    // take this folder for the content folder.
    writeFile(folder.filePath("media-not/outside.png"), "private");
    QFile::link(folder.filePath("media-not/outside.png"), folder.filePath("media/link.png"));

    const std::string base = server.url().toStdString();
    // Shows that the route serves files at all; otherwise each 404 below could have that simple
    // cause.
    EXPECT_EQ(app.get(base + "/content/word/inside.png").body, "inside");
    for (const std::string& path : Texts{
             "/content/../media-not/outside.png",
             "/content/%2e%2e/media-not/outside.png",
             "/content/word/..%2f..%2fmedia-not%2foutside.png",
             "/content/" + folder.filePath("media-not/outside.png").toStdString(),
             "/content/link.png",
             "/content/.stamp",
             "/content/.stamp%00.png",
             "/content/word",
             "/pages/../course.xml",
         })
        EXPECT_EQ(app.get(base + path).status, 404) << path;
}

} // namespace
} // namespace pelinor::service
