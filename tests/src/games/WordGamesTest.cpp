/*
 * Plays the four word games through the screen and checks how they end, how they lay out their
 * boards and how they choose what to blank. The parameterised tests run the same steps on each
 * game, with the player hiding how a pick is made. The later tests look at one game's layout or
 * drawing, and the last calls the blank-choosing functions directly, without a screen.
 */
#include "Test.h"

#include "games/letters/LetterGame.h"
#include "games/phrase/SequencerGame.h"
#include "support/GamePlayer.h"

namespace pelinor {
namespace {

class WordGames : public AppTest, public testing::WithParamInterface<const char*> {
protected:
    // Forgets earlier requests first, so that the summary read is the one of the game now ending;
    // call it before that summary is sent. The lives are the second field of the query, such as
    // "rLife=2", and the result is empty if no summary was sent.
    QString livesSent()
    {
        service.requests.clear();
        advanceUntil([this] { return shows("nextBtn"); });
        return service.queries("url_wordSummary").value(0).section('&', 1, 1);
    }

    harness::GamePlayer player{*this};
};

// Names each run after its game, so these may hold just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, WordGames, testing::Values("crusher", "slider", "spinner", "sequencer"),
                         [](const auto& game) { return game.param; });

TEST_P(WordGames, AreSolvedLostByLivesAndLostByTime)
{
    player.startGame(GetParam(), "give up");
    player.pickWrongly("give up");
    player.solve("give up");
    EXPECT_EQ(label("GamePopup"), "GOOD");
    EXPECT_EQ(livesSent(), "rLife=2");

    player.startGame(GetParam(), "give up");
    for (int life = 0; life < 3; ++life)
        player.pickWrongly("give up");
    EXPECT_EQ(livesSent(), "rLife=0");

    data().gameSpeed = 99;
    player.startGame(GetParam(), "give up");
    // At this speed the time runs out after 7 s in the spinner and 5 s in the others; the two
    // checks stand 0.1 s either side of it. Running out of time sends no lives, although none was
    // lost by a wrong pick.
    advance(QString(GetParam()) == "spinner" ? 6.9s : 4.9s);
    EXPECT_FALSE(shows("GamePopup"));
    advance(0.2s);
    EXPECT_EQ(label("GamePopup"), "TIMEOVER");
    EXPECT_EQ(livesSent(), "rLife=0");
}

TEST_P(WordGames, BuildASolvableBoardWithinTheStageForAwkwardExpressions)
{
    const QStringList expressions{"a",
                                  "aaaa",
                                  "24/7",
                                  "yes, café",
                                  "the quick brown fox jumps over a lazy dog",
                                  QString("to be or not so ").repeated(5).trimmed()};
    for (const QString& expression : expressions) {
        // The board is drawn anew for each game, so each expression gets two chances to show a bad
        // one.
        for (int draw = 0; draw < 2; ++draw) {
            player.startGame(GetParam(), expression, 900);
            // These parts belong to different games, so one that the current game doesn't show is
            // skipped.
            for (const char* part : {"wordRow", "CrusherGame", "SpinnerGame", "SequencerGame"})
                EXPECT_TRUE(!shows(part) || QRectF(0, 0, 1136, 640).contains(rectOf(part))) << part;
            player.solve(expression);
            // Three lives left means that the solution needed no wrong pick.
            EXPECT_EQ(livesSent(), "rLife=3") << expression.toStdString();
        }
    }
}

using Spinner = AppTest;

// Its cabinet's feet and the reels' tap areas reach below the back picture.
TEST_F(Spinner, TheMeaningStandsNinetyPointsAboveTheFootOfTheBackPicture)
{
    harness::GamePlayer player(*this);
    for (const QString expression : {"tiger", "give up", "the quick brown fox"}) {
        player.startGame("spinner", expression);
        const QQuickItem& back = item("spinnerBackBitmap");
        const double scale = rectOf("spinnerBackBitmap").width() / back.width();
        EXPECT_EQ(back.height(), 365);
        // The distance is in the picture's own points, so it shrinks with the cabinet: 275 below
        // the picture's top at full size, 220 at a scale of 0.8.
        EXPECT_NEAR(rectOf("meanText").top() - back.mapToScene({}).y(), (365 - 90) * scale, 0.01)
            << expression.toStdString();
    }
}

using PhraseRow = AppTest;

TEST_F(PhraseRow, SharesNineHundredPointsAmongItsWordsAndShrinksOnlyARowThatCannotFit)
{
    harness::GamePlayer player(*this);
    // Measured on the stage, so that a scaled row shows a smaller pitch than its slots would give.
    const auto pitch = [this] {
        return rectOf("IdiomText[1]").center().x() - rectOf("IdiomText").center().x();
    };
    struct Row {
        int words;
        int slotWidth;
        double firstCentre; // On the stage, cut to a whole number; 0 for a row that is scaled.
    };
    // A word's share is 900 / words, cut to a whole number, less a gap of 40: 11 words get 81 - 40
    // = 41. Two words stop at 350 instead of 410, and 30 words would get less than nothing, so
    // they keep 2 and the row is scaled. The row is centred on 568: with three words the first
    // centre is 568 - 300 = 268.
    const Row rows[]{{2, 350, 373}, {3, 260, 268}, {4, 185, 230}, {10, 50, 163},
                     {11, 41, 163}, {12, 35, 155}, {21, 2, 148},  {30, 2, 0}};
    for (const auto& [words, slotWidth, firstCentre] : rows) {
        player.startGame("sequencer", QStringList(words, "go").join(' '));
        EXPECT_EQ(item("IdiomText").property("selectBarW").toInt(), slotWidth) << words;
        if (words <= 21) {
            EXPECT_NEAR(pitch(), slotWidth + 40, 0.01) << words;
            EXPECT_EQ(item("IdiomText").mapToScene({}).x(), firstCentre) << words;
        } else {
            EXPECT_LT(pitch(), slotWidth + 40);
        }
        EXPECT_TRUE(QRectF(0, 0, 1136, 640).contains(rectOf("wordRow"))) << words;
    }
}

using Conveyor = AppTest;

TEST_F(Conveyor, ABoxIsLitOnlyWhileItPassesUnderThePointer)
{
    harness::GamePlayer(*this).startGame("slider", "rabbit");
    // The pointer stays put from here on; it is the belt that carries the box in and out from
    // under it.
    moveTo(centreOf("SliderSelectBox[7]"));
    advance(0.2s);
    EXPECT_EQ(frame("SliderSelectBox[7]"), 2);
    advance(0.5s);
    EXPECT_EQ(frame("SliderSelectBox[7]"), 1);
}

// Above the boxes, 40 points into the belt's bed, which runs from deep night at its top.
TEST_F(Conveyor, RunsOnANightBedLikeTheSkyAroundIt)
{
    harness::GamePlayer(*this).startGame("slider", "rabbit");
    const QColor bed = screenshot().pixelColor(568, 400);
    EXPECT_NEAR(bed.red(), 0x24, 3);
    EXPECT_NEAR(bed.green(), 0x2B, 3);
    EXPECT_NEAR(bed.blue(), 0x57, 3);
}

TEST(Blanks, GrowWithTheWordAndNeedNoMoreBoxesThanThereAre)
{
    // One blank for each three letters begun: 6 letters give 2, 7 give 3. The counts are unsigned
    // to compare with size().
    for (const auto& [length, blanks] : {std::pair(1, 1U), {6, 2U}, {7, 3U}, {19, 7U}, {34, 12U}})
        EXPECT_EQ(chooseBlanks(QString(length, 'A'), 12).size(), blanks);
    // Of these characters the plain A, at index 4, is the one that can be blanked.
    EXPECT_EQ(chooseBlanks("1 É-A.", 12), std::vector{4});
    // The 26 letters would call for 9 blanks, but the 4 boxes set the limit.
    EXPECT_EQ(chooseBlanks("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 4).size(), 4U);
    EXPECT_EQ(chooseBlankWords({"LOOK", "FORWARD", "TO", "IT"}), (std::vector{0, 1, 2}));
}

} // namespace
} // namespace pelinor
