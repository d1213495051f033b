/*
 * Opens screens in a given order, goes back once and checks where that leads. All the roads run in
 * one app without a restart, so each also starts with whatever the one before has left behind.
 */
#include "Test.h"

#include "content/ContentContainer.h"

namespace pelinor {
namespace {

using Navigation = AppTest;

TEST_F(Navigation, BackLeadsToTheScreenAboveOrToTheOpener)
{
    const Id home = Data::CONTENT_SELECT_COURSE;
    const Id map = Data::CONTENT_BIZ_COURSE;
    const std::vector<std::pair<std::vector<Id>, Id>> roads{
        {{Data::CONTENT_SETUP}, home},
        {{Data::CONTENT_COURSE_CLEAR}, home},
        {{Data::CONTENT_MANAGEMENT}, home},
        {{map}, home},
        {{Data::CONTENT_DAY_CLEAR}, map},
        {{Data::CONTENT_SELECT_WORD_KNOW}, map},
        {{Data::CONTENT_SELECT_WORD}, map},
        {{Data::CONTENT_MY_WORDCARD}, Data::CONTENT_MY_WORD},
        {{map, Data::CONTENT_MY_WORD, Data::CONTENT_MY_WORDCARD, Data::CONTENT_MY_WORD,
          Data::CONTENT_MY_WORD},
         map},
        {{home, Data::CONTENT_SELECT_MENTOR}, home},
        {{map, Data::CONTENT_SELECT_MENTOR}, Data::CONTENT_SELECT_MENTOR},
        {{Data::CONTENT_MAIN}, Data::CONTENT_MAIN},
    };
    for (const auto& [road, destination] : roads) {
        for (const Id step : road)
            open(step);
        screens().backContent();
        EXPECT_EQ(screen(), destination) << "from " << road.back().data();
    }
    EXPECT_FALSE(device.hasExited);
    open(Data::CONTENT_LOGIN);
    screens().backContent();
    EXPECT_TRUE(device.hasExited);
}

} // namespace
} // namespace pelinor
