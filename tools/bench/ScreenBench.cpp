#include "Benchmarks.h"

#include "Report.h"
#include "common/Screen.h"
#include "support/GamePlayer.h"

namespace pelinor::bench {
namespace {

using harness::App;

constexpr double kFrameMs = App::kFrame.count();

class Stopwatch {
public:
    Stopwatch() { restart(); }
    void restart() { timer_.start(); }
    double ms() const { return double(timer_.nsecsElapsed()) / 1e6; }

private:
    QElapsedTimer timer_;
};

// What each frame takes in all: input, the app's work, waiting for decoders, and drawing.
std::vector<double> frameTimes(App& app, int frames, const std::function<void(int frame)>& input)
{
    app.drawFrame();
    std::vector<double> times;
    for (int frame = 0; frame < frames; ++frame) {
        const Stopwatch stopwatch;
        input(frame);
        app.advance(App::kFrame);
        app.drawFrame();
        times.push_back(stopwatch.ms());
    }
    return times;
}

void reportFrames(const QString& what, const std::vector<double>& times)
{
    const double slow = percentile(times, 0.99);
    printRow(
        what + ", a frame",
        QString::asprintf("median %.1f ms, 99th percentile %.1f ms", percentile(times, 0.5), slow),
        "≤ 16.7 ms", slow <= kFrameMs);
}

// Holds the pointer down and swings it up and down.
std::function<void(int)> swing(App& app, QPointF centre, double reach)
{
    app.press(centre);
    return [&app, centre, reach](int frame) {
        app.moveTo(centre + QPointF(0, reach * std::sin(frame / 8.)));
    };
}

std::vector<double> dragWordList(int rows)
{
    App app;
    QString list = QString("<r><listType>1</listType><wordCnt>%1</wordCnt>").arg(rows);
    for (int row = 0; row < rows; ++row)
        list += QString("<word><vocaIdx>%1</vocaIdx><expression>word "
                        "%1</expression><meaning>뜻</meaning><vocaClass>1</vocaClass>"
                        "<charImage>pic/110x110/FFF2CC/1F418.png</charImage></word>")
                    .arg(row);
    app.service.on("url_myWordList", list + "</r>");
    app.open(Data::CONTENT_MY_WORD);
    app.drag({700, 600}, {700, 200});
    return frameTimes(app, 600, swing(app, {700, 360}, 240));
}

} // namespace

void measureScreens()
{
    App app;
    app.enter();
    app.drawFrame();
    Stopwatch sinceLastReply;
    app.service.tamper = [&sinceLastReply](auto&, auto&) { sinceLastReply.restart(); };
    data().managementPage = Data::CONTENT_MANAGEMENT_SUMMARY;

    for (const char* visit : {"first", "later"}) {
        std::pair<double, Id> slowest;
        for (const Id screen :
             {Data::CONTENT_SELECT_COURSE, Data::CONTENT_BIZ_COURSE, Data::CONTENT_SELECT_WORD_KNOW,
              Data::CONTENT_SELECT_WORD, Data::CONTENT_EPISODE_WORD, Data::CONTENT_DAY_CLEAR,
              Data::CONTENT_BOSS_COURSE, Data::CONTENT_COURSE_CLEAR, Data::CONTENT_MY_WORD,
              Data::CONTENT_MY_WORDCARD, Data::CONTENT_MANAGEMENT, Data::CONTENT_SETUP}) {
            app.open(screen);
            if (screen == Data::CONTENT_EPISODE_WORD)
                app.advance(100ms); // The card is meant to wait this long.
            app.drawFrame();
            slowest = std::max(slowest, std::pair(sinceLastReply.ms(), screen));
        }
        printRow(QString("Last reply to screen drawn, slowest screen, %1 visit").arg(visit),
                 QString::asprintf("%.1f ms (%s)", slowest.first, slowest.second.data()),
                 "≤ 33.3 ms", slowest.first <= 2 * kFrameMs);
    }
}

void measureFrames()
{
    {
        App app;
        app.open(Data::CONTENT_SELECT_WORD);
        reportFrames("The carousel's slide", frameTimes(app, 660, [&app](int frame) {
                         if (frame % 66 == 0)
                             app.tap(frame % 132 ? "WordClip[0]" : "WordClip[8]");
                     }));

        app.open(Data::CONTENT_EPISODE_WORD);
        app.advance(0.1s);
        app.tap("imageSp");
        app.advance(0.5s);
        app.tap("repeatBtn");
        reportFrames("A movie with its bubble", frameTimes(app, 600, [](int) {}));

        harness::GamePlayer player(app);
        player.startGame("slider", "elephant", 60);
        reportFrames("The slider's belt", frameTimes(app, 600, [](int) {}));
        player.startGame("spinner", "elephant", 60);
        reportFrames("A spinning reel",
                     frameTimes(app, 600, swing(app, app.centreOf("SpinnerClip"), 150)));
    }
    const std::vector<double> few = dragWordList(20);
    const std::vector<double> many = dragWordList(2000);
    reportFrames("A dragged list", few);
    const double ratio = percentile(many, 0.5) / percentile(few, 0.5);
    printRow("Scrolling 2,000 rows against 20, median frame", QString::asprintf("%.2f×", ratio),
             "≤ 1.5×", ratio <= 1.5);
}

void measureGrowth()
{
    App app;
    harness::GamePlayer player(app);
    auto playUpTo = [&, played = 0](int episodes) mutable {
        constexpr std::array kGames{"crusher", "slider", "spinner", "sequencer"};
        for (; played < episodes; ++played) {
            player.startGame(kGames.at(size_t(played) % kGames.size()), "give up");
            app.drawFrame();
            player.solve("give up");
            app.advance(8s);
            app.drawFrame();
            app.service.requests.clear();
            app.sounds.clear();
        }
        return std::pair(Object::liveCount(), residentMemory(QCoreApplication::applicationPid()));
    };
    const auto [objectsBefore, memoryBefore] = playUpTo(20);
    const auto [objects, memory] = playUpTo(200);
    printRow("From the 20th episode to the 200th",
             QString::asprintf("live objects %d → %d, memory %+.1f MiB", objectsBefore, objects,
                               memory - memoryBefore),
             "level, < +5 MiB", objects == objectsBefore && memory - memoryBefore < 5);
}

} // namespace pelinor::bench
