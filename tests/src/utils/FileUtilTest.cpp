/*
 * Checks the file service of the data folder: which paths it accepts, how it saves the login
 * record and how it compares release dates. The Storage fixture logs the service's events by name
 * in order of arrival, so one comparison covers both which came and when. Saving, removing and
 * downloading finish later, and settle() must run before the disk is examined.
 */
#include "Test.h"

#include "popup/PopupContainer.h"
#include "utils/FileUtil.h"

namespace pelinor {
namespace {

class Storage : public AppTest {
protected:
    Storage()
    {
        enter();
        for (const auto event : {FileUtil::REMOVE_COMPLETE, FileUtil::VERSION_NEW,
                                 FileUtil::VERSION_OLD, FileUtil::VERSION_EMPTY})
            rootOwner().listen(storage(), event, [this, event] { events << event.name.data(); });
    }

    static FileUtil& storage() { return FileUtil::getInstance(); }

    QStringList events;
};

TEST_F(Storage, NoPathLeavesTheDataFolder)
{
    writeFile("../outside.mp3", "mine");
    writeFile("inside.mp3", "ours");
    for (const char* path : {"../outside.mp3", "a/../../outside.mp3", "/../outside.mp3", ".."}) {
        EXPECT_FALSE(FileUtil::fileChk(path)) << path;
        // A refused path comes back as it was given, not as a place on disk.
        EXPECT_EQ(FileUtil::fileURL(path), path);
        storage().removeFile(path);
    }
    // The target folder begins with the data folder's own name, so comparing the start of the path
    // as plain text would let it through.
    storage().downFile(service.url() + "/content/a.mp3", "../.pelinorData2/new.mp3");
    settle();
    EXPECT_EQ(QDir(device.storageDirectory())
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{".pelinorData", "outside.mp3"}));
    // Dots are fine as long as the resolved path ends inside the folder.
    EXPECT_TRUE(FileUtil::fileChk("a/../inside.mp3"));
}

TEST_F(Storage, ASaveFinishesAcrossDestroyAndRemovingTheFolderForgetsThePassword)
{
    data().logInfoXML.set("password", "secret");
    storage().savelogInfo();
    data().logInfoXML.set("id", "later");
    storage().savelogInfo();
    // The second save is still pending here and must win: the file holds "later". Its password
    // element is empty, the secret being kept in the keyring.
    storage().destroy();
    settle();
    EXPECT_EQ(readFile("xml/logInfo.xml"), "<log>\n  <id>later</id>\n  <password />\n</log>\n");
    EXPECT_EQ(device.keyring.entries.size(), 1);

    // An empty path means the data folder itself.
    storage().removeFile("");
    EXPECT_TRUE(isBusy());
    settle();
    EXPECT_FALSE(isBusy());
    EXPECT_FALSE(QFileInfo::exists(pathOf("")));
    EXPECT_TRUE(device.keyring.entries.isEmpty());
}

TEST_F(Storage, ComparesReleaseDatesAsExactTexts)
{
    const QString address = service.url() + "/api/list";
    service.on("list",
               "<l><releasedDate>2026-01-01</releasedDate><downFiles><downFileUrl>a/</downFileUrl>"
               "<downFileUrl>course/a01_d1_01.mp4</downFileUrl></downFiles></l>");
    // Nothing remembered gives VERSION_EMPTY, the same text VERSION_NEW and any other VERSION_OLD.
    // The trailing space is deliberate: it makes the third text a different one.
    for (const char* remembered : {"", "2026-01-01", "2026-01-01 "}) {
        storage().versionChk(address, remembered);
        settle();
    }
    EXPECT_EQ(data().filePath, "course/a01");

    service.fail("list");
    // A failed check adds no event, so the list below stays at three.
    storage().versionChk(address, "");
    settle();
    EXPECT_EQ(dialog(), PopupContainer::POPUP_NETWORK);
    EXPECT_EQ(events, (QStringList{"VERSION_EMPTY", "VERSION_NEW", "VERSION_OLD"}));
}

} // namespace
} // namespace pelinor
