#include "WordListTest.h"

#include "common/Screen.h"

namespace pelinor {
namespace {

using WordVideos = WordListTest;

// Over each screen that lends it, a word video whose streaming server does not answer waits,
// however long, without a dialog; its back button and the way back leave at any moment of the
// wait, and take its tries with them. Escape, which the app gives no meaning, changes nothing.
TEST_F(WordVideos, AVideoThatWaitsForItsServerIsLeftAtAnyMoment)
{
    struct Host {
        Id screen;
        std::function<void()> openVideo;
    };
    const std::vector<Host> hosts{
        {Data::CONTENT_SELECT_WORD_KNOW, [this] { tap("movBtn[3]"); }},
        {Data::CONTENT_DAY_CLEAR,
         [this] {
             advance(1.3s);
             tap("movBtn");
         }},
        {Data::CONTENT_MY_WORD,
         [this] {
             advance(1s);
             tapAt({920, 160});
         }},
        {Data::CONTENT_MY_WORDCARD, [this] { tap("movBtn"); }},
    };
    const std::vector<std::pair<const char*, std::function<void()>>> waysOut{
        {"its button", [this] { tap("MyWordVideo/backBtn"); }},
        {"back", [] { screens().backContent(); }},
    };
    serve(8);
    movies.behaviour = harness::FakeMovieServer::Silent;
    for (const Host& host : hosts) {
        for (const Duration wait : {0.s, 0.5s, 5.5s, 40.s}) {
            for (const auto& [way, leave] : waysOut) {
                const QString what = QString("%1 after %2 s by %3")
                                         .arg(host.screen.data())
                                         .arg(Seconds(wait).count())
                                         .arg(way);
                open(host.screen);
                host.openVideo();
                ASSERT_TRUE(shows("MyWordVideo")) << qPrintable(what);
                advance(wait);
                pressKey(Qt::Key_Escape);
                EXPECT_TRUE(shows("MyWordVideo")) << qPrintable(what);
                EXPECT_EQ(dialog(), Id()) << qPrintable(what);

                leave();
                advance(0.1s);
                EXPECT_FALSE(shows("MyWordVideo")) << qPrintable(what);
                EXPECT_FALSE(isBusy()) << qPrintable(what);
                EXPECT_EQ(screen(), host.screen) << qPrintable(what);
                const qsizetype tries = movies.requested().size();
                advance(3s);
                EXPECT_EQ(movies.requested().size(), tries) << qPrintable(what);
                EXPECT_EQ(dialog(), Id()) << qPrintable(what);
            }
        }
    }
}

} // namespace
} // namespace pelinor
