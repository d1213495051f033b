/*
 * Checks downloads, pictures and XML replies against servers that refuse, stall, flood or send
 * damaged data. The network tests prepare the fake service's reply for one address, ask for it,
 * and let the event loop settle before reading the outcome. Time limits are tested on the stepped
 * clock, so minutes pass without real waiting. The picture and XML tests at the end call the
 * decoder and the parser directly, without a server.
 */
#include "Test.h"

#include "runtime/net/Http.h"
#include "runtime/net/Pictures.h"
#include "runtime/net/Xml.h"
#include "support/FloodingServer.h"

#include <QBuffer>
#include <QImageWriter>

namespace pelinor {
namespace {

using harness::HttpResponse;

class Network : public RigTest {
protected:
    // Nothing while there is no answer yet.
    std::optional<Http::Body> answer;

    // Leaves one of three states behind: no answer yet, a failure, or a body. Resetting first
    // keeps the last request's answer from passing for this one's.
    void get(const QString& address, HttpOptions options = {})
    {
        answer.reset();
        http().get(
            rootOwner(), address, [this](Http::Body body) { answer = body; }, options);
        EXPECT_FALSE(answer) << "The answer must come in a later turn";
        settle();
    }

    bool hasFailed() const { return answer && !*answer; }

    QImage pictureFrom(const QByteArray& bytes, QSize largest = {4096, 4096})
    {
        // Starts as a picture that is not null, so a null result proves that the callback came and
        // reported a failure, not that it never ran.
        QImage picture(1, 1, QImage::Format_Mono);
        service.on("a", bytes);
        http().getPicture(rootOwner(), address, largest,
                          [&](const QImage& image) { picture = image; });
        settle();
        return picture;
    }

    const QString address = service.url() + "/api/a";
};

// A picture of one colour compresses well, so even 4096 by 4096 pixels make a small reply.
QByteArray encoded(QSize size, const char* format, QImage::Format pixels = QImage::Format_RGB32)
{
    QImage image(size, pixels);
    image.fill(Qt::blue);
    QBuffer buffer;
    image.save(&buffer, format);
    return buffer.data();
}

TEST_F(Network, BadStatusBrokenConnectionOversizeAndOtherSchemesFail)
{
    service.on("a", "0123456789");
    get(address);
    EXPECT_EQ(answer, Http::Body("0123456789"));
    get(address, {.sizeLimit = 9});
    // Ten bytes against a limit of nine: one too many fails the request, and no shortened body is
    // handed over.
    EXPECT_TRUE(hasFailed());

    HttpResponse broken("0123456789");
    broken.isCutShort = true;
    // The 400 has a body and the other reply has a good status, yet neither may count as an
    // answer.
    for (const HttpResponse& response : {HttpResponse("no", 400), broken}) {
        service.on("a", response);
        get(address);
        EXPECT_TRUE(hasFailed());
    }
    // Local files, built-in resources, a relative name and an empty address must all fail like a
    // bad reply, through the callback in a later turn.
    for (const char* other : {"file:///etc/hostname", "qrc:/sound/pop_basic.mp3", "http.png", ""}) {
        get(other);
        EXPECT_TRUE(hasFailed()) << other;
    }
}

// Whatever it carries, a reply past its limit is given up as soon as that is known: at its head
// when it announces its length, else once what has come passes the limit. Beyond that the app reads
// at most what Qt holds for it, even while the app is too busy to read.
TEST_F(Network, AReplyPastItsLimitIsCutOffAsSoonAsThatIsKnown)
{
    using harness::FloodingServer;
    // What Qt and the connection hold between the server and the app.
    constexpr qint64 kHeldOnTheWay = 2 << 20;
    struct Kind {
        const char* name;
        HttpOptions options;
    };
    HttpOptions sound;
    sound.onReceived = [](const QByteArray&) {};
    HttpOptions busy;
    // Sleeps in the first call only, which holds up the app's thread while the server goes on
    // sending.
    busy.onReceived = [isBusy = true](const QByteArray&) mutable {
        if (std::exchange(isBusy, false))
            std::this_thread::sleep_for(500ms);
    };
    const HttpOptions courseFile{limits::kLargestDownload, limits::kLongestDownload,
                                 [](qint64, qint64) {}};
    const std::vector<Kind> kinds{{"reply", {}},
                                  {"picture", {}},
                                  {"sound", sound},
                                  {"sound, on a busy app", busy},
                                  {"course file", courseFile}};

    for (const auto framing : {FloodingServer::Announced, FloodingServer::Unannounced}) {
        const bool isAnnounced = framing == FloodingServer::Announced;
        for (const Kind& kind : kinds) {
            // Unannounced, a course file would first bring its whole half gigabyte.
            if (!isAnnounced && kind.options.sizeLimit == limits::kLargestDownload)
                continue;
            FloodingServer flood(framing);
            const QString source = flood.url() + "/content/a";
            bool failed = false;
            // Compared as a string_view because two plain char pointers would be compared by
            // address.
            if (kind.name == std::string_view("picture")) {
                // A picture takes its own path through Http. Its empty options serve only to give
                // the default limit for the check below.
                http().getPicture(rootOwner(), source, {100, 100},
                                  [&failed](const QImage& image) { failed = image.isNull(); });
                settle();
            } else {
                get(source, kind.options);
                failed = hasFailed();
            }
            const qint64 sent = flood.sentBeforeClose();
            EXPECT_TRUE(failed) << kind.name << (isAnnounced ? ", announced" : "");
            if (isAnnounced) {
                // The announced length alone is over the limit, so the connection is closed before
                // any of the body is sent.
                EXPECT_EQ(sent, 0) << kind.name;
            } else {
                // Without a length the app can only count. What it had not yet read may still be
                // on the way, hence the allowance on top of the limit.
                EXPECT_LE(sent, kind.options.sizeLimit + kHeldOnTheWay) << kind.name;
            }
        }
    }
}

TEST_F(Network, AServerThatNeverAnswersFailsAfterFifteenSeconds)
{
    service.tamper = [](auto&, HttpResponse& response) { response.isHeld = true; };
    // Odd paths have to be sent and waited for like plain ones: an early failure would show as an
    // answer before the time is up.
    for (const char* path :
         {"/a", "", "/a/../../x", "/./a", "///a", "/a#b", "/a b?c=é", "/%2e%2e/a"}) {
        get(service.url() + path);
        // One millisecond short of fifteen seconds, then exactly on it, which pins the limit from
        // both sides.
        advance(14999ms);
        EXPECT_FALSE(answer) << path;
        advance(1ms);
        EXPECT_TRUE(hasFailed()) << path;
    }
}

TEST_F(Network, AReplyThatTricklesInFailsWhenItsTimeIsUpUnlessGivenLonger)
{
    const QByteArray body(100, 'x');
    HttpResponse trickled(body);
    trickled.isTrickled = true;
    service.on("a", trickled);
    // A byte a second: never silent for long.
    const auto trickleFor = [this](Duration length) {
        for (Duration passed = 0s; passed < length; passed += 1s) {
            service.trickle();
            advance(1s);
        }
    };

    get(address);
    // The body needs 100 seconds. No silence is long enough to fail it, so the failure at 60
    // seconds comes from the limit on the whole reply.
    trickleFor(59s);
    EXPECT_FALSE(answer);
    trickleFor(1s);
    EXPECT_TRUE(hasFailed());

    get(address, {.deadline = 2min});
    // With two minutes allowed, 99 bytes are not yet an answer, and the hundredth completes it.
    trickleFor(99s);
    EXPECT_FALSE(answer);
    trickleFor(1s);
    EXPECT_EQ(answer, Http::Body(body));
}

TEST_F(Network, ThoseWhoAskForOnePictureMeanwhileShareItsDownloadAndPixels)
{
    service.on("a", encoded({300, 200}, "png"));
    std::vector<QImage> got(4);
    const auto ask = [&](size_t who, QSize largest) {
        return http().getPicture(rootOwner(), address, largest,
                                 [&got, who](const QImage& image) { got[who] = image; });
    };
    // Dropping the returned handle does not cancel the request; only cancel() does. Asks 0, 1 and
    // 2 want the same size and share one download, while ask 3 wants a smaller one and gets its
    // own.
    ask(0, {4096, 4096});
    const Handle leaving = ask(1, {4096, 4096});
    ask(2, {4096, 4096});
    ask(3, {100, 100});
    // One asker leaves while the shared download is under way. Its callback must not run, and the
    // others must still be served.
    leaving.cancel();
    settle();
    EXPECT_EQ(service.requests.size(), 2u); // One for each size.
    EXPECT_EQ(got[0].size(), QSize(300, 200));
    EXPECT_TRUE(got[1].isNull());
    // Equal addresses, not just equal pixels: both hold the same memory.
    EXPECT_TRUE(got[0].constBits() == got[2].constBits());
    // 300 by 200 fitted into 100 by 100 is 100 by 66.7, rounded to 67.
    EXPECT_EQ(got[3].size(), QSize(100, 67));

    // Once all have left, nothing comes; a later ask starts afresh.
    ask(1, {4096, 4096}).cancel();
    settle();
    EXPECT_TRUE(got[1].isNull());
    ask(1, {4096, 4096});
    settle();
    EXPECT_EQ(got[1].size(), QSize(300, 200));
}

TEST_F(Network, OnlyWholePngAndJpegPicturesOfASaneSizeLoad)
{
    for (const char* format : {"png", "jpeg"}) {
        const QByteArray whole = encoded({300, 200}, format);
        EXPECT_EQ(pictureFrom(whole).size(), QSize(300, 200)) << format;
        // Without its last 60 bytes the file still has a good header and most of its data, but a
        // partly decoded picture must not be shown.
        EXPECT_TRUE(pictureFrom(whole.chopped(60)).isNull()) << format;
        // A long side is no reason to refuse, as this has only 32768 pixels. Shrunk to a quarter,
        // its height would be half a pixel and is kept at 1.
        EXPECT_EQ(pictureFrom(encoded({16384, 2}, format)).size(), QSize(4096, 1)) << format;
    }
    // A header that claims more pixels than a picture may have: nothing is decoded.
    EXPECT_TRUE(pictureFrom(encoded({4097, 4096}, "png", QImage::Format_Mono)).isNull());
    EXPECT_TRUE(pictureFrom(encoded({8, 8}, "bmp")).isNull());
}

TEST_F(Network, APictureIsDecodedNoLargerThanItIsDrawnAndKeepsItsSizeInPoints)
{
    struct Case {
        QSize size;
        const char* format;
        QSize largest;
        QSize decoded;
    };
    // The shape is kept and the tighter side decides: 4096 by 2048 in a square of 400 becomes 400
    // by 200, and 300 by 200 in one of 115 becomes 115 by 77. The last case already fits and is
    // not enlarged.
    for (const Case& each : std::vector<Case>{{{4096, 4096}, "png", {115, 115}, {115, 115}},
                                              {{4096, 2048}, "jpeg", {400, 400}, {400, 200}},
                                              {{4096, 4096}, "png", {1136, 640}, {640, 640}},
                                              {{300, 200}, "png", {115, 115}, {115, 77}},
                                              {{78, 30}, "png", {1136, 640}, {78, 30}}}) {
        const QImage picture = pictureFrom(encoded(each.size, each.format), each.largest);
        EXPECT_EQ(picture.size(), each.decoded) << each.size.width() << each.format;
        // The size in points stays that of the file, so a layout does not depend on how far the
        // picture was shrunk. The height may be off by the rounding: 77 pixels at 115 for 300
        // points are 200.9 points, not 200.
        EXPECT_EQ(picture.deviceIndependentSize().width(), each.size.width());
        EXPECT_NEAR(picture.deviceIndependentSize().height(), each.size.height(), 1);
    }
}

QByteArray progressiveJpeg(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QBuffer buffer;
    // QImageWriter is used because QImage::save() has no option for progressive files.
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    writer.write(image);
    return buffer.data();
}

// Grey, palette and 16-bit PNGs, and progressive JPEGs, are decoded whole before they are shrunk.
TEST(Pictures, OneDecodedWholeIsRefusedWhenItsWholeIsTooLarge)
{
    struct Case {
        QSize size;
        QImage::Format pixels;
        bool isShown;
    };
    // At 4096 by 4096 the 32-bit pictures load while the grey one is refused, so the way of
    // decoding decides and not the pixel count. For 16-bit colour, at 8 bytes a pixel, 1024 by
    // 1024 takes 8 MiB whole and loads; 2100 by 2100 takes over 33 MiB and does not.
    for (const Case& each : std::vector<Case>{{{4096, 4096}, QImage::Format_RGB32, true},
                                              {{4096, 4096}, QImage::Format_ARGB32, true},
                                              {{2048, 2048}, QImage::Format_Grayscale8, true},
                                              {{4096, 4096}, QImage::Format_Grayscale8, false},
                                              {{1024, 1024}, QImage::Format_RGBA64, true},
                                              {{2100, 2100}, QImage::Format_RGBA64, false}}) {
        const QImage picture = pictures::decode(encoded(each.size, "png", each.pixels), {115, 115});
        EXPECT_EQ(picture.isNull(), !each.isShown) << each.size.width() << " " << each.pixels;
        if (each.isShown) {
            EXPECT_EQ(picture.size(), QSize(115, 115));
        }
    }
    EXPECT_EQ(pictures::decode(encoded({4096, 4096}, "jpeg"), {115, 115}).size(), QSize(115, 115));
    EXPECT_EQ(pictures::decode(progressiveJpeg({2048, 2048}), {115, 115}).size(), QSize(115, 115));
    // The plain JPEG of this size loaded above; a progressive one must be held whole first.
    EXPECT_TRUE(pictures::decode(progressiveJpeg({4096, 4096}), {115, 115}).isNull());
}

TEST(Pictures, AllThatAreKeptStayWithinOneBudget)
{
    // Named for its decoded size: 1024 * 1024 pixels of 4 bytes each. The PNG itself is far
    // smaller.
    const QByteArray fourMebibytes = encoded({1024, 1024}, "png");
    const qint64 before = pictures::bytesInUse();
    std::vector<QImage> kept;
    for (int each = 0; each < 9; ++each)
        kept.push_back(pictures::decode(fourMebibytes, {1024, 1024}));
    // Eight pictures of 4 MiB fill the 32 MiB, and the ninth comes back null without adding to the
    // count. Measured against the earlier value, as other pictures may be alive.
    EXPECT_EQ(pictures::bytesInUse() - before, 32 << 20);
    EXPECT_TRUE(kept.back().isNull()) << "The ninth is over the budget";

    // Letting go of one picture gives back its 4 MiB, so the next one fits. The budget follows the
    // images' lifetimes, with no call to release them.
    kept.front() = {};
    EXPECT_FALSE(pictures::decode(fourMebibytes, {1024, 1024}).isNull());
    kept.clear();
    EXPECT_EQ(pictures::bytesInUse(), before);
}

TEST(Xml, RefusesBrokenDocumentsAndEntityTricks)
{
    // Besides unclosed tags, this refuses a second root, text before the root, and a document type
    // whose entity would pull in a local file.
    for (const char* text : {"", "plain", "<a><b></a>", "<a/><b/>", "Warning<a/>", "<a",
                             "<!DOCTYPE a [<!ENTITY x SYSTEM 'file:///etc/passwd'>]><a>&x;</a>"})
        EXPECT_FALSE(Xml::parse(text)) << text;
    // A byte order mark, a declaration, a comment and a closing line break around the root are all
    // allowed.
    EXPECT_TRUE(Xml::parse("\xEF\xBB\xBF<?xml version='1.0'?>\n<!-- note -->\n<a/>\n"));
}

TEST(Xml, MissingElementsAreEmptyAndBadNumbersZero)
{
    const Xml reply = *Xml::parse("<r><n> -3.9 </n><big>1e99</big><nan>nan</nan><w>12a</w>"
                                  "<t>가 &amp; <![CDATA[<b>]]></t><n>7</n></r>");
    EXPECT_EQ(reply["t"].text(), "가 & <b>");
    // A missing element can be indexed further, so callers may follow a path without checking each
    // step.
    EXPECT_EQ(reply["none"]["deeper"].text(), "");
    // The spaces are ignored and the fraction is cut off towards zero: -3.9 gives -3, not -4.
    EXPECT_EQ(reply["n"].toInt(), -3);
    EXPECT_EQ(reply.at("n", 1).toInt(), 7);
    // Elements of one name count from 0, so with two of them both 2 and -1 are out of range and
    // give an element that does not exist.
    EXPECT_FALSE(reply.at("n", 2).exists() || reply.at("n", -1).exists());
    // Too large for an int, not a number, digits followed by a letter, and no element at all: each
    // reads as 0, so a caller cannot tell these from a real 0 by the number alone.
    for (const char* name : {"big", "nan", "w", "none"})
        EXPECT_EQ(reply[name].toInt(), 0) << name;
}

} // namespace
} // namespace pelinor
