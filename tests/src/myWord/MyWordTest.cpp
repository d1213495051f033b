/*
 * Drives the word list page with taps, drags and wheel turns, and checks the rows shown, the
 * queries sent and where the strip comes to rest. In most cases serve fills held and sets the
 * service's answers before open shows the page. A move erases its word from held, so later pages
 * are cut from a shorter list, and several cases turn on the `sStart` that is asked for after
 * that.
 */
#include "WordListTest.h"

#include "common/Screen.h"

namespace pelinor {
namespace {

// The numbers below rest on one geometry: rows are 133 points high, the strip starts at y 5 and
// the window is 535 points high. So n rows end with the strip at 540 - n * 133, which is -258 for
// six rows.
class MyWords : public WordListTest {
protected:
    void pullUp()
    {
        drag({700, 600}, {700, 120});
        advance(1s);
    }

    // Top to bottom, of the rows that are built: "1 2 4".
    QString rows() const
    {
        // An item's index need not follow its place on the screen, so the map sorts the rows by
        // height. The check below then wants each row exactly 133 points under the one before, so
        // a gap left by a move fails here. With no rows the loop is skipped and the result is
        // empty.
        std::map<double, QString> byHeight;
        for (int i = 0; i < count("MyWordList"); ++i) {
            const QString row = QString("MyWordList[%1]").arg(i);
            byHeight[item(row).y()] = text(row + "/engText").mid(4);
        }
        QStringList words;
        for (const auto& [y, word] : byHeight) {
            EXPECT_EQ(y, byHeight.begin()->first + 133 * words.size());
            words << word;
        }
        return words.join(' ');
    }

    // Finds a row by its text, because the index of a built row does not tell which word it shows.
    QString rowOf(int word) const
    {
        for (int i = 0; i < count("MyWordList"); ++i) {
            if (const QString row = QString("MyWordList[%1]").arg(i);
                text(row + "/engText") == QString("word%1").arg(word))
                return row;
        }
        return "no row of that word";
    }

    // In the window's rows, counted from 0.
    void tapMove(int row) { tapAt({1030, 160. + 133 * row}); }
    // The point belongs to the window, not to a word: row 2 is tapped at 160 + 266 = 426, whatever
    // word has scrolled or moved up there.
    void tapVideo(int row) { tapAt({920, 160. + 133 * row}); }
    QString lastQuery() const { return service.queries("url_myWordList").last(); }
};

TEST_F(MyWords, ArrowsWrapAndTakeEffectOnSearchButNotOnTheNextPage)
{
    serve(12, 6);
    open(Data::CONTENT_MY_WORD);
    sounds.clear();
    tap("wordOption/listBtn");
    EXPECT_EQ(sounds.size(), 1);
    tap("orderLeftBtn");
    tap("typeLeftBtn");
    EXPECT_EQ(text("wordOrderText"), "알파벳 역순");
    EXPECT_EQ(text("wordTypeText"), "접속사");

    service.fail("url_myWordList");
    pullUp();
    EXPECT_EQ(lastQuery(), "pIdx=123&sType=1&sOpt=1&sOpt2=A&sStart=7&deviceType=AD");
    serve(12, 6);
    tap("closeBtn");
    // The opening, the page that failed and its retry, which repeats the options the list was
    // opened with.
    EXPECT_EQ(service.queries("url_myWordList").size(), 3);
    EXPECT_EQ(lastQuery(), "pIdx=123&sType=1&sOpt=1&sOpt2=A&sStart=7&deviceType=AD");

    tap("searchBtn");
    EXPECT_EQ(lastQuery(), "pIdx=123&sType=1&sOpt=4&sOpt2=7&sStart=1&deviceType=AD");
    // From the last order, 4, the right arrow wraps to 1. Changing the list takes that choice
    // along without a search.
    tap("orderRightBtn");
    tap("wordViewBtn");
    EXPECT_EQ(lastQuery(), "pIdx=123&sType=2&sOpt=1&sOpt2=7&sStart=1&deviceType=AD");
    EXPECT_EQ(frame("subTitle"), 2);
    tapMove(0);
    EXPECT_EQ(service.queries("url_scrapAct"),
              QStringList{"pIdx=123&vocaIdx=1&isScraped=Y&deviceType=AD"});
}

TEST_F(MyWords, TheWheelOverARowPagesOnPastTheEndAndPressesNoButton)
{
    serve(8, 6);
    open(Data::CONTENT_MY_WORD);
    turnWheel({920, 160}, -5);
    advance(1s);
    // The strip rests at the end of the six rows it had, although the next page has already
    // brought two more.
    EXPECT_EQ(item("strip").y(), 540 - 6 * 133);
    EXPECT_EQ(starts(), "1 7");
    EXPECT_EQ(rows(), "1 2 3 4 5 6 7 8");
    // 263 of the 529 points that 8 rows can scroll: 49 %.
    EXPECT_EQ(item("ScrollCursor").y(), 3 + 216);
    turnWheel({1030, 160}, -5);
    advance(1s);
    EXPECT_EQ(item("strip").y(), 540 - 8 * 133);
    EXPECT_EQ(starts(), "1 7");
    EXPECT_EQ(screen(), Data::CONTENT_MY_WORD);
    EXPECT_TRUE(service.queries("url_scrapAct").isEmpty());
}

TEST_F(MyWords, PagesOnFromBehindTheRowsThatMovesHaveLeft)
{
    serve(9, 7);
    open(Data::CONTENT_MY_WORD);
    tapMove(1);
    advance(0.1s);
    // Word 3 is still under this point after a tenth of a second, and the two taps together move
    // that word alone.
    tapMove(2);
    tapMove(2);
    advance(1s);
    EXPECT_EQ(rows(), "1 4 5 6 7");
    EXPECT_EQ(text("listTotalNumText"), "7");
    pullUp();
    pullUp();
    EXPECT_EQ(rows(), "1 4 5 6 7 8 9");
    // Five rows are left, so the next page starts at 6. Counting the two moved rows as well would
    // ask from 8, past the seven words still held, and words 8 and 9 would be lost.
    EXPECT_EQ(starts(), "1 6");
    EXPECT_EQ(item("strip").y(), 540 - 7 * 133);
}

TEST_F(MyWords, AsksAgainForAPageThatCrossedAMove)
{
    serve(8, 6);
    open(Data::CONTENT_MY_WORD);
    service.hold("url_myWordList");
    pullUp();
    // The pull has scrolled 263 points, nearly two rows, so the window's first row is now word 3.
    // Its move falls between the request for the page and the reply.
    tapMove(0);
    advance(1s);
    service.release("url_myWordList");
    settle();
    // The page asked from 7 was counted with six rows. With five left it is asked again from 6,
    // which gives words 7 and 8.
    EXPECT_EQ(starts(), "1 7 6");
    EXPECT_EQ(rows(), "1 2 4 5 6 7 8");
    EXPECT_EQ(text("listTotalNumText"), "7");
}

TEST_F(MyWords, ShowsNoWordTwiceAfterAFailedMove)
{
    serve(8, 6);
    open(Data::CONTENT_MY_WORD);
    service.fail("url_scrapAct");
    tapMove(0);
    // This fills held with 1 to 8 again, so a 2 at its front can only come from the retry.
    serve(8, 6);
    tap("closeBtn");
    advance(1s);
    EXPECT_EQ(held.front(), 2) << "The retry has finished the move";
    pullUp();
    EXPECT_EQ(rows(), "2 3 4 5 6 7 8");
}

// Else a move would take one of its rows away, and leave the other on the list it has left.
TEST_F(MyWords, ShowsAWordThatAPageNamesTwiceOnce)
{
    serve(5, 6);
    // Comes after serve, which would overwrite it. The handler reads held when it answers, and a
    // page of six brings both copies of word 2 at once.
    held = {1, 2, 3, 2, 4, 5};
    open(Data::CONTENT_MY_WORD);
    EXPECT_EQ(rows(), "1 2 3 4 5");
    tapMove(1);
    advance(1s);
    EXPECT_EQ(rows(), "1 3 4 5");
}

TEST_F(MyWords, PagesOnlyWhenTheStripIsDraggedPastItsEnd)
{
    serve(7, 3);
    open(Data::CONTENT_MY_WORD);
    // Three rows take 399 of the window's 535 points, so there is no end to drag past and no page
    // is asked for.
    pullUp();
    turnWheel({700, 300}, -5);
    advance(1s);
    EXPECT_EQ(rows(), "1 2 3");
    EXPECT_EQ(starts(), "1");

    serve(7, 5);
    tap("searchBtn");
    tapMove(0);
    advance(1s);
    // Five rows, 665 points, would scroll. The four that the move leaves take 532 and fit again.
    pullUp();
    turnWheel({700, 300}, -5);
    advance(1s);
    EXPECT_EQ(rows(), "2 3 4 5");
    EXPECT_EQ(starts(), "1 1");
    for (int moved = 0; moved < 4; ++moved) {
        tapMove(0);
        advance(1s);
    }
    EXPECT_EQ(rows(), "");
    EXPECT_EQ(starts(), "1 1");
    EXPECT_EQ(text("messageTxt"), "스크랩 단어가 없습니다.");
    EXPECT_FALSE(shows("ScrollCursor"));
    // Words 6 and 7 are still on the service. The page shows its empty message all the same, and
    // only a new search brings them.
    EXPECT_EQ(text("listTotalNumText"), "2");
    EXPECT_EQ(label("cardBtn"), "out");

    tap("searchBtn");
    EXPECT_EQ(rows(), "6 7");
    EXPECT_EQ(text("messageTxt"), "");
    EXPECT_TRUE(shows("ScrollCursor"));
}

TEST_F(MyWords, BuildsOnlyTheRowsNearTheWindow)
{
    serve(2000, 2000);
    open(Data::CONTENT_MY_WORD);
    for (int i = 0; i < 4; ++i)
        pullUp();
    const int top = int((5 - item("strip").y()) / 133);
    EXPECT_GT(top, 20);
    EXPECT_EQ(count("MyWordList"), 11);
    // `top` counts the rows above the window, so the first word in it is top + 1 and three more
    // are built before it: with 30 rows above, the built ones start at word 28. The space keeps
    // "28" from matching "281".
    EXPECT_TRUE(rows().startsWith(QString::number(top - 2) + ' '));
}

TEST_F(MyWords, FetchesEachPictureOnceHoweverOftenItsRowIsBuilt)
{
    // Set before the hold below, because pictureOf gives every word the same missing picture while
    // this is false.
    hasPictures = true;
    serve(30, 30);
    service.hold(pictureOf(2));
    open(Data::CONTENT_MY_WORD);
    for (int i = 0; i < 8; ++i)
        pullUp();
    EXPECT_TRUE(rows().endsWith(" 30"));
    // The list is at its end by now, so the picture arrives when the row that asked for it is far
    // outside the window.
    service.release(pictureOf(2));
    settle();
    for (int i = 0; i < 8; ++i) {
        drag({700, 120}, {700, 600});
        advance(1s);
    }
    EXPECT_TRUE(rows().startsWith("1 2 "));

    QStringList fetched;
    for (const harness::HttpRequest& request : service.requests) {
        if (request.name.startsWith("pic/"))
            fetched << request.name;
    }
    // Without this check, a run that fetched no pictures at all would pass the next one.
    EXPECT_TRUE(fetched.contains(pictureOf(30)));
    EXPECT_EQ(fetched.removeDuplicates(), 0);
    EXPECT_EQ(rectOf(rowOf(2) + "/pictureMc").size(), QSizeF(60, 60));
}

TEST_F(MyWords, PlaysAVideoForATapOnlyAndFetchesThePageItDisplaced)
{
    serve(8, 6);
    open(Data::CONTENT_MY_WORD);
    drag({920, 150}, {920, 170}, 50ms);
    advance(1s);
    EXPECT_EQ(screen(), Data::CONTENT_MY_WORD);

    service.hold("url_myWordList");
    service.hold("url_myWordInfo");
    pullUp();
    tapVideo(0);
    EXPECT_EQ(service.queries("url_myWordInfo"), QStringList{"pIdx=123&vocaIdx=3&deviceType=AD"});
    EXPECT_TRUE(isBusy());
    EXPECT_FALSE(sounding().contains(SoundComponent::BGM_BASIC));

    // Both replies are still held here, so it is the button that ends the wait. Only the list's
    // reply is released afterwards.
    tap("MyWordVideo/backBtn");
    EXPECT_FALSE(isBusy());
    service.release("url_myWordList");
    settle();
    EXPECT_EQ(rows(), "1 2 3 4 5 6 7 8");
    EXPECT_TRUE(sounding().contains(SoundComponent::BGM_BASIC));
}

// Both texts of a long expression are shrunk rather than cut, and end before the video button.
TEST_F(MyWords, ShowsALongWordAndItsLongMeaningWholeBesideTheVideoButton)
{
    open(Data::CONTENT_MY_WORD);
    const QString row = "MyWordList[1]";
    ASSERT_EQ(text(row + "/engText"), "take good care of yourself");
    const double videoButton = item(row + "/movBtn").x();
    const QQuickItem& word = item(row + "/engText");
    EXPECT_LE(word.x() + word.width(), videoButton);
    const QQuickItem& meaning = item(row + "/korText");
    EXPECT_EQ(plainTextOf(meaning), "몸조심하다, 자기 자신을 잘 돌보다, 건강을 챙기다");
    // Qt sets `truncated` when a text is elided. The painted width is compared below, since it can
    // exceed the item's own.
    EXPECT_FALSE(meaning.property("truncated").toBool());
    EXPECT_LE(meaning.x() + meaning.property("contentWidth").toDouble(), videoButton);
}

} // namespace
} // namespace pelinor
