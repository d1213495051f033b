/*
 * Pictures word episodes, the three games and the boss course. Replies, movie behaviour and player
 * settings are put in place before the page that uses them opens, and then time is advanced by set
 * amounts to reach each state. The waits add up, so changing one moves the later pictures of its
 * scene as well.
 */
#include "Gallery.h"

#include "support/GamePlayer.h"

namespace pelinor::gallery {
namespace {

const Scene episode("play-episode", [](Studio& app) {
    harness::GamePlayer player(app);
    app.enter();
    // Chosen before the episode opens, which is the page that follows.
    data().cellOrder = "4";
    app.open(Data::CONTENT_EPISODE_WORD);
    app.advance(0.5s);
    app.shoot("episode-card");
    app.tap("imageSp");
    // Short enough to catch the card in mid-flip. The movie picture comes 1.55 s after the tap and
    // game-ready at 5.25 s.
    app.advance(0.15s);
    app.shoot("episode-flip");
    app.advance(1.4s);
    app.shoot("episode-movie");
    app.advance(3.7s);
    app.shoot("game-ready");
    app.advance(1.4s);
    // A wrong pick comes first, then the crusher is used on a box, and only then is the word
    // solved.
    player.pickWrongly("elephant");
    app.advance(0.3s);
    app.tap("CrusherSelectBox[7]");
    app.advance(0.2s);
    app.shoot("game-crusher");
    // Brings the time since the tap to 0.42 s, while the box is breaking.
    app.advance(0.22s);
    app.shoot("game-crusher-breaking");
    app.advance(0.5s);
    player.solve("elephant");
    app.advance(2.1s);
    app.shoot("summary-word");
    // The summary of the word shows 2.1 s after solving, the closing one at 7.1 s.
    app.advance(5s);
    app.shoot("summary");
});

const Scene twoMeanings("play-two-meanings", [](Studio& app) {
    // Gives the empty second meaning a text and turns its class from 0 to 3. Both replacements
    // apply wherever the pattern occurs in the reply.
    app.service.on("url_wordInfo", harness::fixture("replies/url_wordInfo.xml")
                                       .replace("<meaning2/>", "<meaning2>거대한 것</meaning2>")
                                       .replace("2>0</vocaClass2", "2>3</vocaClass2"));
    app.open(Data::CONTENT_EPISODE_WORD);
    app.advance(0.1s);
    app.shoot("episode-card-two-meanings");
});

const Scene noMovie("play-no-movie", [](Studio& app) {
    // Silent and Missing get the same 5 s, so the two pictures differ by the server's behaviour
    // alone. Opening the episode again starts the second case.
    app.movies.behaviour = harness::FakeMovieServer::Silent;
    app.open(Data::CONTENT_EPISODE_WORD);
    app.advance(5s);
    app.shoot("episode-waiting-movie");
    app.movies.behaviour = harness::FakeMovieServer::Missing;
    app.open(Data::CONTENT_EPISODE_WORD);
    app.advance(5s);
    app.shoot("episode-no-movie");
});

const Scene games("play-games", [](Studio& app) {
    harness::GamePlayer player(app);
    // The first entry names the tuple type and the braced ones take it from there. The meaning is
    // handed to the player before its game starts.
    for (const auto& [game, expression, meaning] :
         {std::tuple("slider", "elephant", "코끼리"),
          {"spinner", "tiger", "호랑이"},
          {"sequencer", "look forward to it", "그것을 기대하다"}}) {
        player.meaning = meaning;
        player.startGame(game, expression);
        app.advance(3s);
        app.shoot(QString("game-") + game);
    }
});

const Scene boss("play-boss", [](Studio& app) {
    harness::GamePlayer player(app);
    app.open(Data::CONTENT_BOSS_COURSE);
    app.advance(3.6s);
    player.answer("apple");
    app.advance(1.2s);
    app.shoot("boss-question");
    // The second answer follows soon after the first, for the combo picture.
    player.answer("garden");
    app.advance(0.35s);
    app.shoot("boss-combo");
    // No more answers are given; the time alone carries the course to its results.
    app.advance(30s);
    app.shoot("boss-results");
});

const Scene longBossTexts("play-boss-long", [](Studio& app) {
    // The first question is long in its sentence, translation and expression, and its braces mark
    // the expression in two pieces, {looking} and {forward to}. The second entry has only an
    // expression.
    app.service.on("url_gameBoss", R"(<r><userImage>missing</userImage><quizWord>
        <quizEng>We are all {looking} very much {forward to} seeing you again at the summer camp next year.</quizEng>
        <quizKor>내년 여름 캠프에서 다시 만나기를 우리 모두 손꼽아 기다리고 있어요.</quizKor>
        <quizImage>/pic/110x110/none/26FA.png</quizImage>
        <quizWord>look very much forward to</quizWord><quizMeaning>손꼽아 기다리다</quizMeaning>
        </quizWord><quizWord><quizWord>get along with</quizWord></quizWord></r>)");
    app.open(Data::CONTENT_BOSS_COURSE);
    // The pictures at 3.7, 4.9 and 5.9 s after opening follow the long choice before, during and
    // after its scrolling.
    app.advance(3.7s);
    app.shoot("boss-long-question");
    app.advance(1.2s);
    app.shoot("boss-long-choice-scrolling");
    app.advance(1s);
    app.shoot("boss-long-choice-scrolled");
    app.tap("wordBtn0");
    app.advance(0.55s);
    app.shoot("boss-long-answer");
});

} // namespace
} // namespace pelinor::gallery
