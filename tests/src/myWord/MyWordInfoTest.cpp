#include "WordListTest.h"

#include "common/Screen.h"
#include "popup/PopupContainer.h"

namespace pelinor {
namespace {

class CardReview : public WordListTest {
protected:
    CardReview() { enter(); }

    void review(int wordCount, int pageSize = 20)
    {
        serve(wordCount, pageSize);
        open(Data::CONTENT_MY_WORDCARD);
    }

    void reviewByItself(int speed)
    {
        data().cardAuto = 1;
        data().cardSpeed = speed;
        review(3);
    }

    // Both begin and end on the post-it.
    void swipeOn() { drag({1000, 330}, {700, 330}, 50ms); }
    void swipeBack() { drag({700, 330}, {1000, 330}, 50ms); }

    void memorise()
    {
        advance(0.5s);
        tap("boxBtn");
        advance(0.5s);
    }

    QString card() const
    {
        return text("wordTxt") + ' ' + text("nowNumTxt") + ' ' + text("totalNumTxt");
    }
    int plays(int word) const { return int(sounds.filter(QString("/%1.mp3").arg(word)).size()); }
};

TEST_F(CardReview, StepsAcrossPagesToTheEndAndStartsOver)
{
    review(3, 2);
    swipeBack();
    EXPECT_EQ(card(), "word1 1 / 3");
    EXPECT_FALSE(shows("meanTxt"));
    swipeOn();
    service.hold("url_myWordList");
    swipeOn();
    swipeOn();
    memorise();
    EXPECT_EQ(card(), "word2 2 / 3");
    service.release("url_myWordList");
    settle();
    EXPECT_EQ(card(), "word3 3 / 3");
    EXPECT_EQ(starts(), "1 3");

    for (int i = 0; i < 2; ++i) {
        swipeOn();
        advance(1s);
    }
    EXPECT_TRUE(showsText("뜻3"));
    EXPECT_FALSE(shows("MessagePopup"));
    tap("postBtn");
    EXPECT_TRUE(showsText("단어 리스트의 마지막입니다."));
    popups().dispatch(PopupContainer::POPUP_EVENT_CONFIRM);
    settle();
    EXPECT_EQ(card(), "word1 1 / 3");
}

TEST_F(CardReview, EndsAtTheLastWordLoadedWhenTheListHasShrunk)
{
    review(4, 2);
    held.resize(2);
    swipeOn();
    swipeOn();
    EXPECT_EQ(card(), "word2 2 / 2");
}

TEST_F(CardReview, MovesTheWordShownAtTheTapAndLeavesWhenNoneIsLeft)
{
    review(3, 2);
    swipeOn();
    advance(0.5s);
    tap("starBtn");
    tap("boxBtn");
    swipeBack();
    EXPECT_EQ(card(), "word2 2 / 3");
    advance(0.5s);
    EXPECT_EQ(service.queries("url_scrapAct"),
              QStringList{"pIdx=123&vocaIdx=2&isScraped=N&deviceType=AD"});
    EXPECT_EQ(card(), "word3 2 / 2");
    memorise();
    EXPECT_EQ(card(), "word1 1 / 1");
    memorise();
    EXPECT_TRUE(showsText("스크랩 단어가 없습니다."));
    advance(2s);
    EXPECT_EQ(screen(), Data::CONTENT_MY_WORD);
}

// The card drops a moved word at once, and a page read again only adds what it lacks: the retry
// must finish the move, or the word would look moved while the service keeps it.
TEST_F(CardReview, TheRetryFinishesAMoveThatAFailureLost)
{
    review(1);
    service.fail("url_scrapAct");
    memorise();
    EXPECT_EQ(dialog(), PopupContainer::POPUP_NETWORK);
    serve(1);
    tap("AlertPopup/btn");
    EXPECT_TRUE(held.empty());
    EXPECT_TRUE(showsText("스크랩 단어가 없습니다."));
}

TEST_F(CardReview, TheRetryFinishesAMoveThatAFailureLostOffThePageLastRead)
{
    review(3, 2);
    swipeOn();
    advance(0.5s);
    swipeOn();
    advance(0.5s);
    swipeBack();
    advance(0.5s);
    EXPECT_EQ(card(), "word2 2 / 3");
    service.fail("url_scrapAct");
    memorise();
    ASSERT_EQ(dialog(), PopupContainer::POPUP_NETWORK);
    serve(3, 2);
    tap("AlertPopup/btn");
    advance(0.5s);
    EXPECT_EQ(held, (std::vector{1, 3}));
    EXPECT_EQ(card(), "word3 2 / 2");
    EXPECT_EQ(service.queries("url_scrapAct").size(), 2) << "The lost one, and once at the retry";
}

TEST_F(CardReview, SpeaksAWordTwiceButOnceWhenSteppingBack)
{
    review(2);
    advance(499ms);
    EXPECT_EQ(plays(1), 0);
    advance(200ms);
    tap("wordBtn");
    EXPECT_EQ(plays(1), 1);
    swipeOn(); // While the first word still sounds.
    advance(6s);
    EXPECT_EQ(plays(2), 2);
    swipeBack();
    advance(6s);
    EXPECT_EQ(plays(1), 2);
    tap("wordBtn");
    advance(6s);
    EXPECT_EQ(plays(1), 3);
}

TEST_F(CardReview, TriesAFailedSoundAgainOnATap)
{
    service.fail("1.mp3");
    review(1);
    advance(1s);
    service.restore("1.mp3");
    sounds.clear();
    tap("wordBtn");
    EXPECT_EQ(plays(1), 1);
}

// A word without a sound asks for none, neither when it shows nor on a tap; the next word plays.
TEST_F(CardReview, AWordWithoutASoundAsksForNone)
{
    service.tamper = [](const harness::HttpRequest&, harness::HttpResponse& response) {
        response.body.replace("<vocaSound>1.mp3</vocaSound>", "<vocaSound/>");
    };
    review(2);
    const size_t asked = service.requests.size();
    advance(3s);
    tap("wordBtn");
    advance(3s);
    EXPECT_EQ(sounds.filter(service.url() + "/content"), QStringList());
    EXPECT_EQ(service.requests.size(), asked);
    swipeOn();
    advance(6s);
    EXPECT_EQ(plays(2), 2);
}

// Low on the left of the note, where no writing is: the note's face, not the card's paper.
TEST_F(CardReview, ThePostItRollsUpOffAWholeNote)
{
    review(1);
    const QColor note(0xFF, 0xE2, 0x9A);
    EXPECT_EQ(screenshot().pixelColor(640, 450), note);
    tap("postBtn");
    advance(1s);
    EXPECT_TRUE(showsText("뜻1"));
    EXPECT_EQ(screenshot().pixelColor(640, 450), note);
}

TEST_F(CardReview, LiftsThePostItAfterTheCountdownAndStepsTwoSecondsLater)
{
    for (const auto& [speed, length] : {std::pair{0, 10s}, {1, 7s}, {2, 5s}}) {
        reviewByItself(speed);
        advance(length - 1ms);
        EXPECT_FALSE(shows("meanTxt"));
        advance(1ms);
        EXPECT_TRUE(shows("meanTxt"));
        tap("playBtn"); // A countdown that has run out doesn't fire again.
        advance(1999ms);
        EXPECT_EQ(card(), "word1 1 / 3");
        advance(1ms);
        EXPECT_EQ(card(), "word2 2 / 3");
    }
}

TEST_F(CardReview, TheCountdownWaitsForTheLearnerTheBackgroundAndTheVideo)
{
    reviewByItself(2);
    advance(1s);
    tap("playBtn");
    minimise();
    restore();
    advance(30s);
    EXPECT_EQ(frame("cover"), 6);

    swipeOn();
    advance(1s);
    minimise();
    advance(30s);
    restore();
    service.hold("url_myWordInfo");
    tap("movBtn");
    advance(5s);
    tap("MyWordVideo/backBtn");
    EXPECT_FALSE(isBusy());
    EXPECT_EQ(frame("cover"), 6);

    advance(5.5s);
    minimise(); // With the step already due.
    advance(60s);
    restore();
    EXPECT_EQ(card(), "word3 3 / 3");
    EXPECT_EQ(frame("cover"), 1);
    advance(1s);
    EXPECT_EQ(frame("cover"), 6);
}

// A refused connection is waited out behind the busy indicator and the script; a stream that the
// server lacks ends the video after the dialog, and the card is back.
TEST_F(CardReview, TheWordVideoWaitsForARefusedConnectionButNotForAMissingStream)
{
    review(3);
    movies.behaviour = harness::FakeMovieServer::Unreachable;
    tap("movBtn");
    advance(3s);
    EXPECT_EQ(dialog(), Id());
    EXPECT_TRUE(shows("MyWordVideo"));
    EXPECT_TRUE(showsText("The elephant drinks with its long nose."));
    movies.behaviour = harness::FakeMovieServer::Plays;
    advance(2s);
    EXPECT_EQ(sounding(), QStringList{"/mp4:/movie/elephant.mp4"});
    EXPECT_FALSE(isBusy());
    tap("MyWordVideo/backBtn");

    movies.behaviour = harness::FakeMovieServer::Missing;
    tap("movBtn");
    advance(1s);
    EXPECT_EQ(dialog(), PopupContainer::POPUP_STREAM_NOT_FOUND);
    tap("AlertPopup/btn");
    EXPECT_FALSE(shows("MyWordVideo"));
    EXPECT_EQ(card(), "word1 1 / 3");
}

TEST_F(CardReview, ACountdownEndingDuringTheLastMoveLeavesForTheList)
{
    data().cardAuto = 1;
    data().cardSpeed = 2;
    review(1);
    advance(4.7s);
    tap("boxBtn"); // The countdown runs out 0.3 s later.
    advance(0.6s);
    EXPECT_TRUE(showsText("스크랩 단어가 없습니다."));
    advance(1.8s);
    EXPECT_FALSE(showsText("단어 리스트의 마지막입니다."));
    advance(2s);
    EXPECT_EQ(screen(), Data::CONTENT_MY_WORD);
}

TEST_F(CardReview, TheListButtonWaitsForAMoveToBeSent)
{
    review(3);
    advance(0.5s);
    tap("boxBtn");
    tap("listBtn");
    EXPECT_EQ(screen(), Data::CONTENT_MY_WORDCARD);
    advance(0.5s);
    EXPECT_EQ(service.queries("url_scrapAct"),
              QStringList{"pIdx=123&vocaIdx=1&isScraped=N&deviceType=AD"});
    tap("listBtn");
    EXPECT_EQ(screen(), Data::CONTENT_MY_WORD);
}

TEST_F(CardReview, ASwipeCallsOffThePendingStep)
{
    reviewByItself(2);
    advance(6.5s);
    swipeOn();
    advance(3s);
    EXPECT_EQ(card(), "word2 2 / 3");
}

// "walk the dog" is about as wide as a word may be before it is shrunk.
TEST_F(CardReview, TheListenButtonStandsInTheCloudBesideAWordOfAnyLength)
{
    service.on("url_myWordList", "<r><listType>1</listType><wordCnt>3</wordCnt>"
                                 "<word><vocaIdx>1</vocaIdx><expression>ox</expression></word>"
                                 "<word><vocaIdx>2</vocaIdx><expression>walk the dog</expression>"
                                 "</word><word><vocaIdx>3</vocaIdx>"
                                 "<expression>take good care of yourself</expression></word>"
                                 "</r>");
    open(Data::CONTENT_MY_WORDCARD);
    const QRectF cloud = rectOf("cloud");
    for (const char* word : {"ox", "walk the dog", "take good care of yourself"}) {
        ASSERT_EQ(text("wordTxt"), word);
        EXPECT_TRUE(cloud.contains(rectOf("wordTxt"))) << word;
        EXPECT_TRUE(cloud.contains(rectOf("wordBtn"))) << word;
        EXPECT_FALSE(rectOf("wordBtn").intersects(rectOf("note"))) << word;
        swipeOn();
    }
}

// A meaning keeps its size up to 490 points wide; a wider one is set at 50 and made 5 smaller at a
// time until it is at most 440 wide. It takes one line centred on (860, 327), its tag 70 points to
// its left, and the note holds both, above its hint and clear of the toggles, even at the widest.
// One still too wide at the smallest size ends in "…" within 440 points.
TEST_F(CardReview, FitsTheMeaningOnOneLineWithItsTagOnTheNote)
{
    const QString endless = QString("아주 긴 뜻, ").repeated(80);
    const struct {
        QString meaning;
        int size;
    } cases[] = {
        {"코끼리", 56},
        {"자기 자신을 돌보다.", 56}, // 450 points wide at 56
        {"사이좋게 어울려 지내다", 45},
        {"몸조심하다, 자기 자신을 잘 돌보다, 건강을 챙기다", 20},
        {endless, 10},
    };
    QString words;
    for (int vocaIdx = 1; const auto& entry : cases)
        words += QString("<word><vocaIdx>%1</vocaIdx><expression>ox</expression>"
                         "<vocaClass>2</vocaClass><meaning>")
                     .arg(vocaIdx++) +
                 entry.meaning + "</meaning></word>";
    service.on("url_myWordList",
               QString("<r><listType>1</listType><wordCnt>%1</wordCnt>").arg(std::size(cases)) +
                   words + "</r>");
    open(Data::CONTENT_MY_WORDCARD);
    const QRectF note = rectOf("note");
    EXPECT_TRUE(QRectF(0, 0, 1136, 640).contains(note));
    EXPECT_LE(note.left(), 860 - 490 / 2 - 70);
    EXPECT_GE(note.right(), 860 + 490 / 2);
    for (const char* toggle : {"starBtn", "boxBtn"})
        EXPECT_FALSE(note.intersects(rectOf(toggle))) << toggle;

    for (const auto& [meaning, size] : cases) {
        advance(1s);
        tap("postBtn");
        advance(1s);
        ASSERT_EQ(text("meanTxt"), meaning);
        const QQuickItem& field = item("meanTxt");
        const QRectF shown = rectOf("meanTxt");
        const QRectF tag = rectOf("icon");
        const std::string what = meaning.left(10).toStdString();
        EXPECT_EQ(field.property("font").value<QFont>().pixelSize(), size) << what;
        EXPECT_EQ(field.property("lineCount").toInt(), 1) << what;
        EXPECT_EQ(field.property("truncated").toBool(), meaning == endless) << what;
        EXPECT_LE(shown.width(), size == 56 ? 490 : 440) << what;
        EXPECT_NEAR(shown.center().x(), 860, 1) << what;
        EXPECT_NEAR(shown.center().y(), 327, 1) << what;
        EXPECT_NEAR(tag.left(), shown.left() - 70, 0.01) << what;
        EXPECT_TRUE(note.contains(shown)) << what;
        EXPECT_TRUE(note.contains(tag)) << what;
        EXPECT_LE(shown.bottom(), rectOf("nextHint").top()) << what;
        swipeOn();
    }
}

TEST_F(CardReview, ShrinksLongTextsForThatWordOnly)
{
    open(Data::CONTENT_MY_WORDCARD);
    const double usual = item("wordTxt").height();
    swipeOn();
    EXPECT_LE(item("wordTxt").width(), 420);
    EXPECT_LE(item("meanTxt").width(), 440);
    swipeOn();
    EXPECT_EQ(item("wordTxt").height(), usual);
}

} // namespace
} // namespace pelinor
