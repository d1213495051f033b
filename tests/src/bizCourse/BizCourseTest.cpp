/*
 * Feeds the day map with service replies and taps its days, checking which screen opens and which
 * group, day and running number are stored for it. Most cases go through the whole app; the last
 * puts single tiles on the stage to compare two kinds.
 */
#include "Test.h"

#include "bizCourse/components/BizClip.h"

namespace pelinor {
namespace {

using DayMap = AppTest;

TEST_F(DayMap, EachKindOfDayOpensItsScreenAndRecordsItsPlace)
{
    const std::vector<std::tuple<int, int, QString, Id>> cases{
        {0, 2, "3", Data::CONTENT_SELECT_WORD},
        {1, 1, "12", Data::CONTENT_SELECT_WORD},
        {1, 2, "13", Data::CONTENT_SELECT_WORD_KNOW},
        {1, 3, "14", Data::CONTENT_BOSS_COURSE}};
    // Each round reopens the map, because the tap at the end of the previous one has left it.
    for (const auto& [group, day, seq, opened] : cases) {
        open(Data::CONTENT_BIZ_COURSE);
        // A locked day must leave the map open; otherwise the next tap would look for its day on
        // the wrong screen, hence the ASSERT.
        tap("dayContainer2/day0");
        ASSERT_EQ(screen(), Data::CONTENT_BIZ_COURSE) << "That day is locked";
        EXPECT_EQ(item("dayContainer1/day1/maskSp").x(), -24);
        tap(QString("dayContainer%1/day%2").arg(group).arg(day));
        EXPECT_EQ(screen(), opened);
        // The group and day count from zero and the running number from one, going on across
        // groups: day 2 of group 0 is 3, day 1 of group 1 is 12.
        EXPECT_EQ(std::tuple(data().dayGroupNum, data().dayNum, data().dayOrder),
                  std::tuple(group, day, seq));
    }
    EXPECT_EQ(data().levelPercent, 64);
}

TEST_F(DayMap, DaysBeyondTheArtAreIgnoredAndAnUnknownKindIsAPlainDay)
{
    const QByteArray day = "<day><dayType>REVIEW</dayType><status>clear</status></day>";
    // Six groups of twelve days arrive, 72 in all, but only 4 × 10 can be tapped; day 9 of group 3
    // is the last of them.
    service.on("url_selectDay",
               "<r>" + ("<dayGroup>" + day.repeated(12) + "</dayGroup>").repeated(6) + "</r>");
    open(Data::CONTENT_BIZ_COURSE);
    EXPECT_EQ(count("hit"), 40);
    tap("dayContainer3/day9");
    EXPECT_EQ(screen(), Data::CONTENT_SELECT_WORD);
}

TEST_F(DayMap, ThePelicanCheersTheLearnerOnOnlyUntilTheLastBossIsBeaten)
{
    const QByteArray beaten = "<dayGroup><day><status>clear</status></day>"
                              "<day><dayType>BOSS</dayType><status>clear</status></day></dayGroup>";
    const QByteArray ahead = "<dayGroup><day><dayType>BOSS</dayType><status>studying</status></day>"
                             "</dayGroup>";
    // The first reply also holds a beaten boss, so one victory is not enough to end the cheering
    // while another boss is still ahead.
    for (const auto& [groups, cheers] : {std::pair{beaten + ahead, true}, {beaten, false}}) {
        service.on("url_selectDay", "<r>" + groups + "</r>");
        open(Data::CONTENT_BIZ_COURSE);
        EXPECT_EQ(showsText("보스까지 함께 가요!"), cheers) << groups.toStdString();
    }
}

TEST_F(DayMap, OnlyTheBusinessTileSkipsTheKnownWordCheck)
{
    enter();
    const Xml day = *Xml::parse("<day><status>studying</status></day>");
    const auto opened = [&](BizClip& tile) {
        tile.setInputData(day, 0, 0);
        tap("BizClip");
        // Both tiles go by the same name, so the first has to be gone before the second is looked
        // up.
        tile.destroy();
        return screen();
    };
    EXPECT_EQ(opened(stage().add<BizClipIpad>("BizClip")), Data::CONTENT_SELECT_WORD_KNOW);
    EXPECT_EQ(opened(stage().add<BizClipB2B>("BizClip")), Data::CONTENT_SELECT_WORD);
}

} // namespace
} // namespace pelinor
