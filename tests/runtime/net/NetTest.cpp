#include "Test.h"

#include "runtime/net/Http.h"
#include "runtime/net/Xml.h"

#include <QBuffer>

namespace pelinor {
namespace {

using harness::HttpResponse;

class Network : public RigTest {
protected:
    // Nothing while there is no answer yet.
    std::optional<Http::Body> answer;

    void get(const QString& address, HttpOptions options = {})
    {
        answer.reset();
        http().get(
            rootOwner(), address, [this](Http::Body body) { answer = body; }, options);
        EXPECT_FALSE(answer) << "The answer must come in a later turn";
        settle();
    }

    bool hasFailed() const { return answer && !*answer; }

    QImage pictureFrom(const QByteArray& bytes)
    {
        QImage picture(1, 1, QImage::Format_Mono);
        service.on("a", bytes);
        http().getPicture(rootOwner(), address, [&](const QImage& image) { picture = image; });
        settle();
        return picture;
    }

    const QString address = service.url() + "/api/a";
};

QByteArray encoded(QSize size, const char* format)
{
    QImage image(size, QImage::Format_RGB32);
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
    EXPECT_TRUE(hasFailed());

    HttpResponse broken("0123456789");
    broken.isCutShort = true;
    for (const HttpResponse& response : {HttpResponse("no", 400), broken}) {
        service.on("a", response);
        get(address);
        EXPECT_TRUE(hasFailed());
    }
    for (const char* other : {"file:///etc/hostname", "qrc:/sound/pop_basic.mp3", "http.png", ""}) {
        get(other);
        EXPECT_TRUE(hasFailed()) << other;
    }
}

TEST_F(Network, AServerThatNeverAnswersFailsAfterFifteenSeconds)
{
    service.tamper = [](auto&, HttpResponse& response) { response.isHeld = true; };
    for (const char* path :
         {"/a", "", "/a/../../x", "/./a", "///a", "/a#b", "/a b?c=é", "/%2e%2e/a"}) {
        get(service.url() + path);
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
    trickleFor(59s);
    EXPECT_FALSE(answer);
    trickleFor(1s);
    EXPECT_TRUE(hasFailed());

    get(address, {.deadline = 2min});
    trickleFor(99s);
    EXPECT_FALSE(answer);
    trickleFor(1s);
    EXPECT_EQ(answer, Http::Body(body));
}

TEST_F(Network, OnlyWholePngAndJpegPicturesOfASaneSizeLoad)
{
    for (const char* format : {"png", "jpeg"}) {
        const QByteArray whole = encoded({300, 200}, format);
        EXPECT_EQ(pictureFrom(whole).size(), QSize(300, 200)) << format;
        EXPECT_TRUE(pictureFrom(whole.chopped(60)).isNull()) << format;
        EXPECT_TRUE(pictureFrom(encoded({5000, 2}, format)).isNull()) << format;
    }
    EXPECT_TRUE(pictureFrom(encoded({8, 8}, "bmp")).isNull());
}

TEST(Xml, RefusesBrokenDocumentsAndEntityTricks)
{
    for (const char* text : {"", "plain", "<a><b></a>", "<a/><b/>", "Warning<a/>", "<a",
                             "<!DOCTYPE a [<!ENTITY x SYSTEM 'file:///etc/passwd'>]><a>&x;</a>"})
        EXPECT_FALSE(Xml::parse(text)) << text;
    EXPECT_TRUE(Xml::parse("\xEF\xBB\xBF<?xml version='1.0'?>\n<!-- note -->\n<a/>\n"));
}

TEST(Xml, MissingElementsAreEmptyAndBadNumbersZero)
{
    const Xml reply = *Xml::parse("<r><n> -3.9 </n><big>1e99</big><nan>nan</nan><w>12a</w>"
                                  "<t>가 &amp; <![CDATA[<b>]]></t><n>7</n></r>");
    EXPECT_EQ(reply["t"].text(), "가 & <b>");
    EXPECT_EQ(reply["none"]["deeper"].text(), "");
    EXPECT_EQ(reply["n"].toInt(), -3);
    EXPECT_EQ(reply.at("n", 1).toInt(), 7);
    EXPECT_FALSE(reply.at("n", 2).exists() || reply.at("n", -1).exists());
    for (const char* name : {"big", "nan", "w", "none"})
        EXPECT_EQ(reply[name].toInt(), 0) << name;
}

} // namespace
} // namespace pelinor
