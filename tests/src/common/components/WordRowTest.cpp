/*
 * Makes one word's picture fail and compares the box that replaces it with the loaded picture in
 * the row before, on both screens.
 */
#include "Test.h"

namespace pelinor {
namespace {

using WordRows = AppTest;

// The second word's picture fails on both screens that list a day's words.
TEST_F(WordRows, ABoxTakesTheExactPlaceOfAPictureThatFailed)
{
    service.fail("pic/110x110/none/1F33B.png");
    for (const auto& [screen, row] : {std::pair(Data::CONTENT_SELECT_WORD_KNOW, "WordKnowListClip"),
                                      {Data::CONTENT_DAY_CLEAR, "DayClearListClip"}}) {
        open(screen);
        advance(1.5s);
        const QString first = QString(row) + "[0]";
        const QString second = QString(row) + "[1]";
        // Measured from each row's own corner, since the two rows stand at different places on the
        // stage.
        const QRectF picture = rectOf(first + "/picture").translated(-rectOf(first).topLeft());
        const QRectF box = rectOf(second + "/fallbackBox").translated(-rectOf(second).topLeft());
        // Fixes the real size too, so that two equally wrong rectangles can't pass.
        EXPECT_EQ(picture.size(), QSizeF(55, 55)) << row;
        EXPECT_EQ(box, picture) << row;
    }
}

} // namespace
} // namespace pelinor
