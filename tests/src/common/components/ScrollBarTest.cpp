/*
 * Checks where the scroll cursors stand for a given percentage and that the cursor changes the
 * mouse pointer without keeping presses from the list under it.
 */
#include "Test.h"

#include "common/components/ScrollBar.h"

#include <QQuickWindow>

namespace pelinor {
namespace {

using ScrollIndicators = RigTest;

TEST_F(ScrollIndicators, PutTheCursorOnWholePointsOfTheTrack)
{
    ScrollIndicator& list = stage().add<ScrollBar>();
    list.setScrollBarH(520);
    // The cursor travels 442 points, from 3 to 445, and fractions are cut off, not rounded: 33%
    // gives 3 + 145.86, so 148, and 99.9% gives 444.
    for (const auto& [percent, y] :
         {std::pair(0., 3), {33., 148}, {50., 224}, {99.9, 444}, {100., 445}}) {
        list.setCursorY(percent);
        EXPECT_EQ(item("ScrollCursor").y(), y) << percent;
    }
    ScrollIndicator& movies = stage().add<MovListScrollBar>();
    movies.setScrollBarH(365);
    movies.setCursorY(100);
    EXPECT_EQ(item("MovScrollCursor").position(), QPointF(4, 226));
    EXPECT_EQ(item("MovScrollBgBitamp").height(), 372);
}

TEST_F(ScrollIndicators, ShowAHandOverTheCursorButLetAPressThroughToTheList)
{
    Node& list = stage().add<Node>("MyWordBG");
    list.setSize(100, 600);
    int presses = 0;
    list.listen(list, Node::PRESS, [&presses] { ++presses; });
    // Added after the list and so lying above it, which is what makes the press reaching the list
    // worth checking.
    stage().add<ScrollBar>().setScrollBarH(520);
    moveTo({50, 300});
    EXPECT_EQ(stage().window().cursor().shape(), Qt::ArrowCursor);
    const QPointF cursor = centreOf("ScrollCursor");
    tapAt(cursor);
    EXPECT_EQ(stage().window().cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(presses, 1);
    moveTo(cursor + QPointF(0, 200));
    EXPECT_EQ(stage().window().cursor().shape(), Qt::ArrowCursor);
}

} // namespace
} // namespace pelinor
