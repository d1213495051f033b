/*
 * Plays one word through its stages, card, movie, game and summary, against a fake service and a
 * fake movie server, and checks where the learner ends up, what is sent and what still sounds.
 * begin() can be called again at any stage, which lets a loop replay the word in one running app.
 * Failures are set just before the step that is to meet them and lifted before the dialog is
 * answered. Having left the word shows as another screen or as a cellOrder other than 4.
 */
#include "Test.h"

#include "common/Screen.h"
#include "common/components/VideoComponent.h"
#include "episode/NextWord.h"
#include "runtime/display/Items.h"
#include "support/GamePlayer.h"

namespace pelinor {
namespace {

using Server = harness::FakeMovieServer;

class Episodes : public AppTest {
protected:
    // Enters the app on the first call alone. The cellOrder is set each time, because an earlier
    // pass may have moved it on to 5.
    void begin()
    {
        if (!shows("Pelinor"))
            enter();
        data().cellOrder = "4";
        open(Data::CONTENT_EPISODE_WORD);
        advance(0.1s);
    }

    void flipToMovie()
    {
        begin();
        tap("imageSp");
        advance(0.5s);
    }

    static double movieTime() { return VideoComponent::getInstance().nsTime(); }

    harness::GamePlayer player{*this};
};

TEST(NextWord, FollowsTheUnstudiedWordsThenTheList)
{
    // Builds a word list from one letter per word, numbered from 1: y stands for a word yet to be
    // studied and c for a cleared one.
    const auto go = [](const QString& statuses, const char* from, bool wasNew,
                       Direction direction) {
        QString list;
        for (int seq = 1; const QChar status : statuses)
            list += QString("<word><wordSeq>%1</wordSeq><status>%2</status></word>")
                        .arg(seq++)
                        .arg(status == 'y' ? "yet" : "clear");
        return destinationAfter(*Xml::parse("<r>" + list.toUtf8() + "</r>"), from, wasNew,
                                direction);
    };
    using enum Direction;
    // After a new word the next unstudied one is taken: in "yccy" these are 1 and 4, so going on
    // from 2 skips the cleared 3.
    EXPECT_EQ(go("yccy", "2", true, Next), (Destination{Data::CONTENT_EPISODE_WORD, "4"}));
    EXPECT_EQ(go("cycc", "3", true, Back), (Destination{Data::CONTENT_SELECT_WORD, "2"}));
    // Nothing is left to study and the word just left was new, so the day is complete. The same
    // list with an old word, as in the next case, simply goes on to the neighbour.
    EXPECT_EQ(go("cccc", "2", true, Back), (Destination{Data::CONTENT_DAY_CLEAR, "2"}));
    EXPECT_EQ(go("cccc", "2", false, Next), (Destination{Data::CONTENT_EPISODE_WORD, "3"}));
    // Past the end of the list, as with an empty list, the way leads to the word selection at the
    // word the learner came from.
    EXPECT_EQ(go("cccc", "4", false, Next), (Destination{Data::CONTENT_SELECT_WORD, "4"}));
    EXPECT_EQ(go("", "2", true, Next), (Destination{Data::CONTENT_SELECT_WORD, "2"}));
}

TEST_F(Episodes, RunFromTheCardThroughMovieAndGameToTheSummary)
{
    begin();
    EXPECT_EQ(service.queries("url_skipAct"), QStringList{"logCellSubIdx=555&deviceType=AD"});
    tap("EpisodeCard/scrapBtn");
    advanceUntil([this] { return !shows("EpisodeCard"); });
    EXPECT_EQ(service.queries("sound/elephant.mp3").size(), 2);
    // The star was set on the card, and the movie's own star has to show it.
    EXPECT_EQ(label("scrapBtn/bg"), "Y");
    EXPECT_EQ(movieTime(), 0);
    advance(1.5s);
    EXPECT_EQ(item("EpisodeWordBubble").position(), QPointF(284, -128));

    advanceUntil([this] { return shows("CrusherSelectBox"); });
    EXPECT_FALSE(shows("EpisodeVideo"));
    player.solve("elephant");
    advance(8s);
    EXPECT_EQ(text("scoreTxt"), "90");
    EXPECT_EQ(text("bonusTxt"), "Bonus 10 +");
    EXPECT_EQ(text("expTxt"), "730 / 1000");
    EXPECT_FALSE(shows("CrusherGame"));
    tap("nextBtn");
    // The reload still names the word being left, 4, although cellOrder has moved on to 5 once it
    // is done.
    EXPECT_EQ(service.queries("url_selectWord").last().section('&', -1), "currentCellOrder=4");
    EXPECT_EQ(data().cellOrder, "5");
}

TEST_F(Episodes, TheCardFliesOffAsAPictureOfHalfItsSizeThatCoversItExactly)
{
    begin();
    // Measured before the tap, because from then on the snapshot takes the card's place.
    const QRectF card = rectOf("EpisodeCard");
    tap("imageSp");
    EXPECT_EQ(rectOf("cardSnapshot"), card);
    const auto& picture =
        static_cast<const ImageItem&>(*item("cardSnapshot").childItems().value(0));
    EXPECT_EQ(picture.image().size(), (card.size() / 2).toSize());
}

// The game's bar, with its own star, slides in over the movie before the movie has gone.
TEST_F(Episodes, AStarTappedAsTheNextStageComesInIsTheOneThatStageShows)
{
    flipToMovie();
    // Waits until the bar exists, not until it has arrived, so that the movie's star can still be
    // tapped while both are there.
    advanceUntil([this] { return count("GameTopContainer") > 0; });
    ASSERT_TRUE(shows("EpisodeVideo/scrapBtn"));
    tap("EpisodeVideo/scrapBtn");
    advance(1s);
    EXPECT_EQ(label("GameTopContainer/scrapBtn/bg"), "Y");
    EXPECT_EQ(service.queries("url_scrapAct").size(), 1);

    tap("GameTopContainer/scrapBtn");
    EXPECT_EQ(label("GameTopContainer/scrapBtn/bg"), "N");
}

TEST_F(Episodes, TheSummarysButtonsTakeATapBeforeTheirPanelShows)
{
    const auto playToTheSummary = [this] {
        begin();
        player.skipToGame();
        player.solve("elephant");
        // Stops at the moment when the panel takes part in the scene but is still fully
        // transparent, which the opacity check confirms.
        advanceUntil([this] { return item("bottomContainer").isVisible(); });
        EXPECT_EQ(item("bottomContainer").opacity(), 0);
    };
    playToTheSummary();
    // Cleared so that the count below holds the retry's request alone.
    service.requests.clear();
    tapAt(rectOf("bottomContainer/retryBtn").center());
    EXPECT_EQ(service.queries("url_wordInfo").size(), 1);
    EXPECT_FALSE(shows("EpisodeSummary"));

    playToTheSummary();
    tapAt(rectOf("bottomContainer/nextBtn").center());
    EXPECT_FALSE(shows("EpisodeSummary"));
    EXPECT_EQ(data().cellOrder, "5");
}

// The score bar's mask runs from -386, empty, to 70, full, on the bottom panel, for 100 points; the
// level bar's from -280 to 20. Each stops on a whole point, its fraction cut toward zero.
TEST_F(Episodes, TheSummarysBarsStopOnWholePointsCutTowardZero)
{
    // With 40 + 10 points the mask stands at -386 + 456 * 0.5 = -158, and 1 point gives -381.44,
    // cut to -381. A level of 33.3 % gives -280 + 99.9 = -180.1, cut to -180. 120 + 30 points go
    // beyond 100 and stay at the full 70.
    const struct {
        int score, bonus, scoreMaskX;
        const char* percent;
        int levelMaskX;
    } cases[] = {
        {0, 0, -386, "0", -280}, {1, 0, -381, "33.3", -180}, {40, 10, -158, "50", -130},
        {80, 10, 24, "73", -61}, {85, 0, 1, "93.5", 0},      {90, 9, 65, "95.5", 6},
        {100, 0, 70, "100", 20}, {120, 30, 70, "99.9", 19},
    };
    for (const auto& [score, bonus, scoreMaskX, percent, levelMaskX] : cases) {
        service.on("url_wordSummary",
                   QString("<r><getScore>%1</getScore><bonusScore>%2</bonusScore><studyInfo>"
                           "<levelPercent>%3</levelPercent></studyInfo></r>")
                       .arg(score)
                       .arg(bonus)
                       .arg(percent));
        begin();
        player.skipToGame();
        player.solve("elephant");
        advanceUntil([this] { return shows("expContainer"); });
        advance(3s);
        const std::string what =
            QString("%1 + %2, %3 %").arg(score).arg(bonus).arg(percent).toStdString();
        // The mask's place is relative to its bar, so the bar's own x is added to compare it on
        // the panel. For the level bar the 20 does the same: a full mask stands at 0 within it.
        EXPECT_EQ(item("scoreBar").x() + item("scoreBar/maskSp").x(), scoreMaskX) << what;
        EXPECT_EQ(item("levelBar/maskSp").x() + 20, levelMaskX) << what;
    }
}

TEST_F(Episodes, LeavingAtAnyMomentLeavesNothingRunningOrSounding)
{
    // Visits 44 moments, from 0 to 31.39 s, which lie in different stages of the word.
    for (Duration moment = 0s; moment < 32s; moment += 730ms) {
        begin();
        advance(moment);
        open(Data::CONTENT_MAIN);
        busy().removeLoading();
        // The records are emptied after leaving, so anything found 4 s later was started by
        // something that outlived the word. The alarm must be unset too, as a pending one would
        // mean that a timer still waits.
        sounds.clear();
        service.requests.clear();
        EXPECT_EQ(sounding(), QStringList()) << moment.count();
        advance(4s);
        EXPECT_TRUE(sounds.isEmpty() && service.requests.empty() && !clock.alarm) << moment.count();
    }
}

TEST_F(Episodes, TheMoviePausesRepeatsAndRestartsAfterMinimising)
{
    flipToMovie();
    advance(0.7s);
    tap("hitVideo");
    // The bubble is caught in the air: it has to stand still with the movie and not fly on by a
    // clock of its own.
    const QPointF bubble = item("EpisodeWordBubble").position();
    const double pausedAt = movieTime();
    advance(5s);
    EXPECT_EQ(movieTime(), pausedAt);
    EXPECT_EQ(item("EpisodeWordBubble").position(), bubble);

    tap("hitVideo");
    tap("repeatBtn");
    advance(3.6s);
    EXPECT_TRUE(shows("EpisodeWordBubble")) << "It flies again in the replay";

    minimise();
    restore();
    advance(5s);
    // After the app comes back the movie waits at its beginning and does not start by itself, even
    // after 5 s; a tap sets it going.
    EXPECT_EQ(movieTime(), 0);
    tap("hitVideo");
    advance(1.2s);
    EXPECT_NEAR(movieTime(), 1, 0.05);
}

TEST_F(Episodes, AHardwarePlaneOpensOnlyForRealPlayback)
{
    device.plane.emplace();
    begin();
    advance(1s);
    // While the card is up the plane has to stay closed, since it would otherwise take the screen
    // before there is a movie to show.
    EXPECT_TRUE(device.plane->viewport.isEmpty());
    tap("imageSp");
    advance(1s);
    EXPECT_EQ(device.plane->viewport, QRect(0, 0, 1136, 640));
    EXPECT_GT(device.plane->picturesShown, 4);
    open(Data::CONTENT_MAIN);
    EXPECT_TRUE(device.plane->viewport.isEmpty());
}

TEST_F(Episodes, MissingMediaEachLeaveAWayOn)
{
    // The sound, the picture and the movie are all missing. The card shows a box in place of its
    // picture and moves on without a tap, and the dialog for the movie leads back to the word
    // selection.
    service.fail("sound/elephant.mp3");
    service.fail("pic/529x336/FFF2CC/1F418.png");
    movies.behaviour = Server::Missing;
    begin();
    EXPECT_TRUE(shows("fallbackBox"));
    advance(1s);
    EXPECT_EQ(dialog(), PopupContainer::POPUP_STREAM_NOT_FOUND);
    tap("AlertPopup/btn");
    EXPECT_EQ(screen(), Data::CONTENT_SELECT_WORD);
}

// The streaming server is started again within a second of a stop: a movie that meets that second
// waits for it, its script shown and its buttons working, and plays once it connects.
TEST_F(Episodes, AMovieWhoseConnectionIsRefusedWaitsForTheServerWithItsScriptAndButtons)
{
    movies.behaviour = Server::Unreachable;
    flipToMovie();
    advance(2s);
    EXPECT_EQ(dialog(), Id());
    EXPECT_TRUE(showsText("The elephant drinks with its long nose."));
    // The time reads -1 as long as no movie has connected.
    EXPECT_EQ(movieTime(), -1);
    movies.behaviour = Server::Plays;
    advance(2s);
    EXPECT_GT(movieTime(), 0.5);
    // A single entry shows that the earlier tries have left no second player behind.
    EXPECT_EQ(sounding(), QStringList{"/mp4:/movie/elephant.mp4"});
    EXPECT_EQ(dialog(), Id());

    movies.behaviour = Server::Unreachable;
    flipToMovie();
    advance(5s);
    tap("skipBtn");
    advance(1s);
    EXPECT_EQ(data().cellOrder, "5");

    // The tries go with the movie.
    open(Data::CONTENT_SELECT_WORD);
    // Counted after leaving, so a growing number would mean that the tries go on without their
    // movie.
    const qsizetype tries = movies.requested().size();
    advance(3s);
    EXPECT_EQ(movies.requested().size(), tries);
}

// However long the streaming server is away, and whichever way, the movie stage waits without a
// dialog, its script and buttons up. Once the server is back the movie plays and the game follows,
// so that the word is studied rather than left skipped; meanwhile skip and back leave at once.
TEST_F(Episodes, AMovieWaitsForItsServerHoweverLongAndTheWordGoesOnOnceItIsBack)
{
    for (const Server::Behaviour failure :
         {Server::Unreachable, Server::Silent, Server::CutShort}) {
        movies.behaviour = failure;
        flipToMovie();
        // The count goes on growing from one kind of failure to the next, so each pass compares
        // with its own start.
        const qsizetype summaries = service.queries("url_wordSummary").size();
        advance(40s);
        EXPECT_EQ(dialog(), Id()) << failure;
        EXPECT_TRUE(showsText("The elephant drinks with its long nose.")) << failure;
        EXPECT_TRUE(shows("EpisodeVideo/skipBtn")) << failure;

        movies.behaviour = Server::Plays;
        // Nothing is tapped here: the movie has to connect by itself, play to its end and hand
        // over to the game within this time.
        advanceUntil([this] { return shows("GameBgContainer"); }, 15s);
        advance(2.65s); // The game's opening.
        player.solve("elephant");
        advanceUntil([this] { return shows("bottomContainer/nextBtn"); });
        EXPECT_EQ(service.queries("url_wordSummary").size(), summaries + 1) << failure;
        EXPECT_EQ(dialog(), Id()) << failure;
    }

    for (const char* button : {"EpisodeVideo/skipBtn", "EpisodeVideo/backBtn"}) {
        movies.behaviour = Server::Silent;
        flipToMovie();
        advance(40s);
        tap(button);
        advance(1s);
        // Skip moves to the next word on the same screen while back leaves the screen, so either
        // change counts as having left.
        EXPECT_TRUE(screen() != Data::CONTENT_EPISODE_WORD || data().cellOrder != "4") << button;
        EXPECT_EQ(dialog(), Id()) << button;
    }
}

TEST_F(Episodes, TheRetryAnswersAFailedMarkOrSummaryButAFailedReloadLeavesTheLearnerInPlace)
{
    // Lifts the failure before tapping, so that the retry meets a working endpoint.
    const auto retry = [this](const char* endpoint) {
        advanceUntil([this] { return dialog() == PopupContainer::POPUP_NETWORK; });
        service.restore(endpoint);
        tap("AlertPopup/btn");
    };
    service.on("url_wordSummary",
               "<r><studyInfo><isPromoted>Y</isPromoted><pLevel>5</pLevel></studyInfo></r>");
    service.fail("url_skipAct");
    begin();
    retry("url_skipAct");
    player.skipToGame();
    advanceUntil([this] { return shows("expContainer"); });
    // The reply already names level 5, but the summary first shows the level before the promotion,
    // 4, and the new one follows in the popup.
    EXPECT_EQ(text("levelTxt"), "Lv. 4");
    advance(1.5s);
    EXPECT_TRUE(showsText("Level. 5"));
    tap("closeBtn");

    service.fail("url_wordSummary");
    tap("bottomContainer/retryBtn");
    player.skipToGame();
    retry("url_wordSummary");
    advanceUntil([this] { return shows("expContainer"); });
    // One is the failed mark and one its retry. Playing the word again from the summary sends no
    // further mark.
    EXPECT_EQ(service.queries("url_skipAct").size(), 2);
    EXPECT_EQ(service.queries("url_wordSummary").size(), 3) << "Once more for the failed one";
    advance(1s);

    service.fail("url_selectWord");
    tap("nextBtn");
    retry("url_selectWord");
    // The retry does not ask for the word list again; the learner stays and the next press of the
    // button sends the new request.
    EXPECT_EQ(service.queries("url_selectWord").size(), 1);
    EXPECT_EQ(screen(), Data::CONTENT_EPISODE_WORD);
    EXPECT_TRUE(shows("nextBtn"));
    tap("nextBtn");
    EXPECT_EQ(data().cellOrder, "5");
}

// At every stage, a failed reload of the word list leaves the learner in that stage, free to press
// again, and the retry's reply builds nothing a second time.
TEST_F(Episodes, AFailedReloadLeavesTheLearnerInTheStageTheyLeftFrom)
{
    const auto toTheMovie = [this] {
        flipToMovie();
        advance(1s);
    };
    const auto toTheMissingMovie = [this] {
        // The loop below sets the server back to playing before each stage, so this does not reach
        // the next one.
        movies.behaviour = Server::Missing;
        flipToMovie();
        advanceUntil([this] { return dialog() == PopupContainer::POPUP_STREAM_NOT_FOUND; });
    };
    const auto toTheGame = [this] {
        begin();
        player.skipToGame();
        advanceUntil([this] { return shows("GamePopup"); });
    };
    const auto toTheSummary = [this] {
        begin();
        player.skipToGame();
        player.solve("elephant");
        advanceUntil([this] { return shows("bottomContainer/nextBtn"); });
    };
    const auto duringTheIntro = [this] {
        begin();
        player.skipToGame();
        // Makes sure that the stage is reached before the popup opens, while the game's opening is
        // still running.
        EXPECT_FALSE(shows("GamePopup"));
    };
    // Each entry gives a way to reach a stage from wherever the last one ended, the button whose
    // reload is to fail, and an item that must still be there afterwards.
    struct Stage {
        const char* name;
        std::function<void()> reach;
        const char* button;
        const char* stillShown;
    };
    const std::vector<Stage> stages{
        {"card", [this] { begin(); }, "EpisodeCard/backBtn", "EpisodeCard"},
        {"card, skipped", [this] { begin(); }, "EpisodeCard/skipBtn", "EpisodeCard"},
        {"movie", toTheMovie, "EpisodeVideo/backBtn", "EpisodeVideo/backBtn"},
        {"missing movie", toTheMissingMovie, "AlertPopup/btn", "EpisodeVideo/backBtn"},
        {"game", toTheGame, "GameTopContainer/backBtn", "GameTopContainer/backBtn"},
        {"game, skipped", toTheGame, "GameTopContainer/skipBtn", "GameTopContainer/skipBtn"},
        {"intro", duringTheIntro, "GameTopContainer/backBtn", "GameTopContainer/backBtn"},
        {"summary", toTheSummary, "topContainer/backBtn", "topContainer/backBtn"},
    };
    for (const Stage& each : stages) {
        movies.behaviour = Server::Plays;
        service.restore("url_selectWord");
        each.reach();
        // Taken as a baseline, because answering the dialog must not mark the word as skipped once
        // more.
        const qsizetype marks = service.queries("url_skipAct").size();
        service.fail("url_selectWord");
        tap(each.button);
        advanceUntil([this] { return dialog() == PopupContainer::POPUP_NETWORK; });
        service.restore("url_selectWord");
        movies.behaviour = Server::Plays;
        tap("AlertPopup/btn");
        advance(0.2s);
        EXPECT_EQ(screen(), Data::CONTENT_EPISODE_WORD) << each.name;
        EXPECT_TRUE(shows(each.stillShown)) << each.name;
        EXPECT_EQ(service.queries("url_skipAct").size(), marks) << each.name;
        // The card may show in its own two stages alone. If it appeared in a later one, the
        // retry's reply would have built the word anew from its start.
        EXPECT_EQ(shows("EpisodeCard"), QString(each.stillShown) == "EpisodeCard") << each.name;

        // The alert of the missing movie is gone once it has been answered, so the second attempt
        // there uses the movie's back button.
        const QString leaving =
            QString(each.button).replace("AlertPopup/btn", "EpisodeVideo/backBtn");
        tap(leaving);
        advance(0.2s);
        EXPECT_TRUE(screen() != Data::CONTENT_EPISODE_WORD || data().cellOrder != "4") << each.name;
    }
}

TEST_F(Episodes, AFailedSkipLeavesTheLearnerOnTheWordWhoseSummaryStillComes)
{
    begin();
    player.skipToGame();
    service.fail("url_selectWord");
    service.fail("url_wordSummary");
    tap("skipBtn");
    // The skip's reload has failed, so the word goes on and asks for its summary, which is made to
    // fail as well.
    advanceUntil([this] { return !service.queries("url_wordSummary").isEmpty(); });
    EXPECT_FALSE(isBusy()) << "The indicator covers the dialog";

    service.restore("url_selectWord");
    service.restore("url_wordSummary");
    tap("AlertPopup/btn");
    advanceUntil([this] { return shows("nextBtn"); });
    // One tap answers both failures, but just the summary is asked for again: 1 request for the
    // list, 2 for the summary. The word has not been left, so cellOrder is still 4.
    EXPECT_EQ(service.queries("url_selectWord").size(), 1);
    EXPECT_EQ(service.queries("url_wordSummary").size(), 2);
    EXPECT_EQ(data().cellOrder, "4");
    tap("nextBtn");
    EXPECT_EQ(data().cellOrder, "5");
}

TEST_F(Episodes, TheSummaryWaitsWhileTheAppIsInTheBackground)
{
    begin();
    player.skipToGame();
    advanceUntil([this] { return shows("GamePopup"); });
    minimise();
    // Nobody plays, so the game would end by itself and bring the summary within this minute if
    // its time ran on in the background. After restore() it runs out in the same way and the
    // summary comes.
    advance(60s);
    EXPECT_FALSE(shows("EpisodeSummary"));
    restore();
    advanceUntil([this] { return shows("nextBtn"); });
}

} // namespace
} // namespace pelinor
