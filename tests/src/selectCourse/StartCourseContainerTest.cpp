/*
 * Takes the course start panel through downloads that stall, break, are abandoned or meet odd
 * names, and checks the state it settles in. The StartPanel fixture has the panel open before a
 * test begins, so a test starts with a tap on downBtn or a change to the shared data. Replies are
 * scripted by file path on the service. Results are read from the panel's status, the files in the
 * data folder and the record saved in xml/logInfo.xml. A held reply stays pending until it is
 * released, and the clock must then run before its effects are checked.
 */
#include "Test.h"

#include "common/Screen.h"
#include "common/components/DownComponent.h"
#include "selectCourse/components/StartCourseContainer.h"
#include "support/OtherEditions.h"

namespace pelinor {
namespace {

const QString kFirst = "course/a01_d1_01.mp3";
const QString kSecond = "course/a01_d1_02.mp3";
const QString kThird = "course/a01_d1_03.mp3";

class StartPanel : public AppTest {
protected:
    StartPanel()
    {
        enter();
        openStartPanel(*this);
    }

    static Id status() { return StartCourseContainer::getInstance().status(); }
    // An unreadable record becomes an empty Xml, so a check on it fails on its text and not on an
    // absent value.
    Xml savedRecord() const { return Xml::parse(readFile("xml/logInfo.xml")).value_or(Xml()); }
};

TEST_F(StartPanel, DownloadsTheCourseWithProgressAndThenFindsItCurrent)
{
    // Holding the second file stops the download midway. The third not being asked for yet shows
    // that files are fetched one at a time.
    service.hold(kSecond);
    tap("downBtn");
    EXPECT_EQ(status(), "DOWN_LOADING");
    EXPECT_EQ(text("percentTxt"), "50%");
    EXPECT_TRUE(service.queries(kThird).isEmpty());
    advance(3s);
    EXPECT_EQ(label("DownloadPanel"), "stalled");

    service.release(kSecond);
    settle();
    EXPECT_FALSE(shows("DownloadPanel"));
    EXPECT_EQ(readFile(kThird), harness::fixture("media/word.mp3"));
    const Xml record = savedRecord()["courseGroup"]["courseGroup8"]["course22"];
    EXPECT_EQ(record["courseTitle"].text(), "여행 영어 > Course2");
    EXPECT_EQ(record["filePath"].text(), "course/a01");
    EXPECT_EQ(text("dateTxt"), "2026-03-05");
    EXPECT_EQ(text("perTxt"), "40%");
    // The bar is pushed left by the 60% still to do: one 100 wide would stand at 2 - 60 = -58.
    EXPECT_DOUBLE_EQ(item("perSp/barSp").x(), 2 - 0.6 * item("perSp/barSp").width());

    tap("startBtn");
    EXPECT_EQ(screen(), Data::CONTENT_BIZ_COURSE);
    EXPECT_FALSE(StartCourseContainer::existing());

    // The record read back from disk replaces the one in memory, so DOWN_COMPLETE rests on what
    // was really saved.
    data().logInfoXML = savedRecord();
    openStartPanel(*this);
    EXPECT_EQ(status(), "DOWN_COMPLETE");
    data().logInfoXML["courseGroup"]["courseGroup8"]["course22"].set("releasedDate", "2025-01-01");
    openStartPanel(*this);
    EXPECT_EQ(status(), "DOWN_READY");
}

TEST_F(StartPanel, ABrokenDownloadRecordsNothingAndIsOfferedAgainForWhatIsMissing)
{
    harness::HttpResponse broken("half of a file");
    broken.isCutShort = true;
    service.on(kSecond, broken);
    tap("downBtn");
    EXPECT_EQ(status(), "DOWN_READY");
    EXPECT_FALSE(QFileInfo::exists(pathOf(kSecond)));
    EXPECT_FALSE(data().logInfoXML["courseGroup"].exists());

    // The second tap fetches what is still missing: the count for the first file stays at 1, as it
    // arrived before the break.
    service.restore(kSecond);
    tap("downBtn");
    EXPECT_EQ(status(), "DOWN_COMPLETE");
    EXPECT_EQ(service.queries(kFirst).size(), 1);
    EXPECT_EQ(service.queries(kThird).size(), 1);
    EXPECT_EQ(readFile(kSecond), harness::fixture("media/word.mp3"));
}

TEST_F(StartPanel, LeavingTheScreenCallsTheDownloadOff)
{
    service.hold(kSecond);
    tap("downBtn");
    open(Data::CONTENT_MANAGEMENT);
    // The late reply gets its chance to write the file or the record after the screen is left, and
    // must do neither.
    service.release(kSecond);
    advance(1s);
    EXPECT_FALSE(DownComponentB2B::existing());
    EXPECT_FALSE(QFileInfo::exists(pathOf(kSecond)));
    EXPECT_FALSE(data().logInfoXML["courseGroup"].exists());
}

TEST_F(StartPanel, OddNamesFromTheServiceSpoilNeitherTheDataFolderNorTheLoginFile)
{
    // The index carries a space and angle brackets, which are markup in XML. The saved file must
    // still parse, since its id is read back at the end.
    data().courseIdx = "2 <2>";
    data().commonData["downFiles"].set("downFileUrl", ".");
    service.on(".", "not a folder");
    service.on("", "not a folder");
    tap("downBtn");
    EXPECT_EQ(status(), "DOWN_COMPLETE");
    EXPECT_EQ(savedRecord()["id"].text(), "haneul");
}

TEST_F(StartPanel, NeedsNoDownloadWhenTheRecordKeepsNoReleaseDates)
{
    // The fixture's panel was made while the record still had "common", so it is built anew after
    // the removal.
    StartCourseContainer::destroyInstance();
    data().logInfoXML.remove("common");
    StartCourseContainer::getInstance().setPosition();
    EXPECT_EQ(status(), "DOWN_COMPLETE");
}

using StorageRelease = AppTest;

TEST_F(StorageRelease, ClosingTheChooserOrLeavingTheCourseListStartsTheStorageServiceAfresh)
{
    open(Data::CONTENT_SELECT_COURSE);
    tap("CourseClip[1]");
    // The Ref turns false once its object is gone, which is how the test sees that the service was
    // dropped.
    Ref<FileUtil> storage = FileUtil::getInstance();
    tap("closeBtn");
    EXPECT_FALSE(storage);

    storage = FileUtil::getInstance();
    open(Data::CONTENT_MANAGEMENT);
    EXPECT_FALSE(storage);
}

} // namespace
} // namespace pelinor
