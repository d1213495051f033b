/*
 * Checks the small helpers that form media addresses, fit texts and pictures into a space and draw
 * random letters and numbers. The random helpers are run 200 times, and what must hold in every
 * round is checked apart from what must turn up over all rounds.
 */
#include "Test.h"

#include "runtime/display/Bitmap.h"
#include "runtime/display/TextField.h"
#include "utils/KovUtil.h"
#include "utils/StringUtil.h"

namespace pelinor {
namespace {

using Utilities = AppTest;

// Takes the list by value, so a random draw can be compared without regard to its order.
template <class List>
List sorted(List list)
{
    std::ranges::sort(list);
    return list;
}

TEST_F(Utilities, FormMediaAddresses)
{
    data().kovURL = "https://site/";
    EXPECT_EQ(KovUtil::fileURL("//a.png"), service.url() + "/content//a.png");
    // An address with "http" anywhere in it is returned unchanged.
    EXPECT_EQ(KovUtil::fileURL("/x/http.png"), "/x/http.png");
    EXPECT_EQ(StringUtil::fileURL("/a.png"), "https://site/a.png");
    EXPECT_EQ(StringUtil::includedURL("/a.png"), "a.png");
    EXPECT_EQ(StringUtil::streamingURL("/m/a.mp4"), "mp4:m/a.mp4");
}

TEST_F(Utilities, FitTextsAndPictures)
{
    TextField& field = stage().add<TextField>("Label");
    field.setText("elephant");
    field.setFontSize(45);
    // A text exactly as wide as the limit fits and keeps its size.
    KovUtil::resizeTxt(field, field.textWidth());
    EXPECT_EQ(field.fontSize(), 45);
    // No size fits one pixel, so the shrinking stops at 10.
    KovUtil::resizeTxt(field, 1, 62);
    EXPECT_EQ(field.fontSize(), 10);

    // The smaller ratio wins: 1000x200 in 529x336 scales by 0.529 to 529x105.8, and the fraction
    // is dropped. 100x100 scales by 3.36.
    for (const auto& [from, to] :
         {std::pair(QSize(100, 100), QSizeF(336, 336)), {{1000, 200}, {529, 105}}}) {
        Bitmap& picture = stage().add<Bitmap>(QImage(from, QImage::Format_RGB32));
        KovUtil::resizeRect(picture, {529, 336});
        EXPECT_EQ(picture.extent().size(), to);
    }
}

TEST_F(Utilities, DrawDistinctNumbersAndLetters)
{
    QSet<QString> reelStarts;
    for (int round = 0; round < 200; ++round) {
        // Of 0 to 5, four numbers remain without 2 and 5. Nine cannot be drawn, and none is
        // repeated to make up for it.
        EXPECT_EQ(sorted(KovUtil::outputNum(6, 9, {2, 5})), (std::vector{0, 1, 3, 4}));
        // Twelve distinct letters stay twelve, though 10 is given.
        EXPECT_EQ(sorted(KovUtil::outputABC("ABCDEFGHIJKL a-1", 10)), "ABCDEFGHIJKL");

        const QString keys = KovUtil::outputABC("APPLE", 10);
        const QSet<QChar> distinct(keys.begin(), keys.end());
        // Four distinct letters are filled up to ten with others.
        EXPECT_EQ(distinct.size(), 10);
        EXPECT_TRUE(distinct.contains(QSet<QChar>{'A', 'E', 'L', 'P'}));

        reelStarts << KovUtil::outPutSpinner("CAT");
        const QString reels = KovUtil::outPutSpinner("ABCDEFG");
        int inPlace = 0;
        for (int i = 0; i < 7; ++i)
            inPlace += reels[i] == QChar('A' + i);
        EXPECT_GE(inPlace, 3);
    }
    // Three letters have six orders, and all must have come up.
    EXPECT_EQ(reelStarts, (QSet<QString>{"CAT", "CTA", "ACT", "ATC", "TCA", "TAC"}));
}

} // namespace
} // namespace pelinor
