#include "Test.h"

#include "common/components/ScrollBar.h"

namespace pelinor {
namespace {

using ScrollIndicators = RigTest;

TEST_F(ScrollIndicators, PutTheCursorOnWholePointsOfTheTrack)
{
    ScrollIndicator& list = stage().add<ScrollBar>();
    list.setScrollBarH(520);
    for (const auto& [percent, y] : {std::pair(0, 3), {33, 148}, {50, 224}, {100, 445}}) {
        list.setCursorY(percent);
        EXPECT_EQ(item("ScrollCursor").y(), y);
    }
    ScrollIndicator& movies = stage().add<MovListScrollBar>();
    movies.setScrollBarH(365);
    movies.setCursorY(100);
    EXPECT_EQ(item("MovScrollCursor").position(), QPointF(4, 226));
    EXPECT_EQ(item("MovScrollBgBitamp").height(), 372);
}

} // namespace
} // namespace pelinor
