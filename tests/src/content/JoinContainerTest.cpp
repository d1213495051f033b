/*
 * Covers the sign-up form from its plain rules up to the whole page: typing, composing, keyboard,
 * layout and sending. The rules are tested without an app; the other cases start on the open page.
 * Web pages are part of it, and snapshots take their place while the keyboard or a message is up.
 */
#include "Test.h"

#include "content/SignUpRules.h"
#include "popup/PopupContainer.h"
#include "utils/KovUtil.h"

namespace pelinor {
namespace {

class SignUp : public AppTest {
protected:
    SignUp()
    {
        open(Data::CONTENT_JOIN);
        advance(0.1s);
    }

    // The tap gives the field the focus that typing needs.
    void fill(const char* field, const QString& text)
    {
        tap(field);
        type(text);
    }
};

TEST(SignUpRules, GiveTheFirstComplaint)
{
    // Starts from a form that passes and changes one part, so a complaint can only come from that
    // part. An empty string means there was none.
    const auto complaintAfter = [](auto SignUpForm::*part, auto value) {
        SignUpForm form{true, true, "a-b_9", "하늘", "p|w!?", "p|w!?", "0101234567"};
        form.*part = value;
        return checkForm(form).value_or("");
    };
    EXPECT_EQ(complaintAfter(&SignUpForm::id, "abcdefghijkl"), "");
    EXPECT_EQ(complaintAfter(&SignUpForm::agreesToTerms, false), "이용약관에 동의해주세요.");
    EXPECT_EQ(complaintAfter(&SignUpForm::agreesToPrivacy, false),
              "개인정보 취급 방침에 동의해주세요.");
    // The second id is too long and also holds a refused character; the length is complained about
    // first.
    for (const char* id : {"abcd", "abcdefghijkl@"})
        EXPECT_EQ(complaintAfter(&SignUpForm::id, id), "아이디는 5자 이상 12자 까지 입니다.");
    EXPECT_EQ(complaintAfter(&SignUpForm::id, "ab.cde"),
              "아이디에 사용 할 수 없는 문자가\n포함되어 있습니다.");
    EXPECT_EQ(complaintAfter(&SignUpForm::name, ""), "이름을 입력해 주세요.");
    // The lengths just outside 5 to 20. The confirmation no longer matches either, but the
    // password's own complaint comes first.
    for (const int length : {4, 21})
        EXPECT_EQ(complaintAfter(&SignUpForm::password, QString(length, 'x')),
                  "비밀번호는 5자 이상 20자 까지 입니다.");
    for (const QChar refused : QString("ㅏ힣'\"\\,￦"))
        EXPECT_EQ(complaintAfter(&SignUpForm::password, QString("abcd") + refused),
                  "비밀번호에 사용 할 수 없는 문자가\n포함되어 있습니다.");
    EXPECT_EQ(complaintAfter(&SignUpForm::confirmation, "P|w!?"), "비밀번호가 일치하지 않습니다.");
    // Nine digits are one too few; the ten of the starting form pass.
    EXPECT_EQ(complaintAfter(&SignUpForm::mobile, "010123456"), "전화번호를 입력하세요.");
}

TEST_F(SignUp, AComposedNameIsNeitherBrokenNorCutShort)
{
    fill("nameText", "a b!");
    // Each syllable goes through two unfinished stages before it is committed, as an input method
    // does it. With "ab" from the first entry the field holds ten characters: 힣 is refused and the
    // final 시 no longer fits.
    for (const QChar syllable : QString("하늘과바람과별힣과시")) {
        compose("", "ㅎ");
        compose("", syllable);
        compose(syllable, "");
    }
    EXPECT_EQ(text("nameText"), "ab하늘과바람과별과");
}

TEST_F(SignUp, TheFormMovesUpToAFieldOnlyForASoftKeyboardAndBehindSnapshots)
{
    const QRectF field = rectOf("pwText");
    fill("pwText", "secret");
    advance(1s);
    // Without a soft keyboard the form stays where it is and the web pages stay live.
    EXPECT_EQ(rectOf("pwText"), field);
    EXPECT_TRUE(shows("WebView") && !shows("pwInfo"));

    keyboard.isPresent = true;
    tap("pwText");
    advance(0.2s);
    // The snapshots are in place before the form starts to move; only by 0.4s has it gone up by
    // 100.
    EXPECT_EQ(rectOf("pwText"), field);
    EXPECT_FALSE(shows("WebView"));
    EXPECT_EQ(item("snapshots").childItems().size(), 2);
    advance(0.2s);
    EXPECT_EQ(rectOf("pwText"), field.translated(0, -100));
    tap("telText");
    advance(0.4s);
    // The lower field needs more room, so the form goes on to 220 above its resting place, not 220
    // further.
    EXPECT_EQ(rectOf("pwText"), field.translated(0, -220));

    keyboard.close();
    advance(0.2s);
    EXPECT_EQ(rectOf("pwText"), field);
    EXPECT_TRUE(shows("WebView") && shows("telInfo"));
    EXPECT_TRUE(item("snapshots").childItems().isEmpty());
}

// The terms' web page is square and stands near the sheet's top left corner.
TEST_F(SignUp, EveryPartLiesApartOnARoundedSheetThatFitsTheStageAsOtherPagesDo)
{
    const QRectF sheet = rectOf("pageSheet");
    EXPECT_TRUE(QRectF(8, 84, 1120, 548).contains(sheet));
    const double radius = item("pageSheet").property("radius").toDouble();
    // The lip at the bottom edge belongs to the sheet but not to the face that carries the parts.
    const QRectF face = sheet.adjusted(0, 0, 0, -item("pageSheet").property("lip").toDouble());
    const QRectF middle = face.adjusted(radius, radius, -radius, -radius);
    QList<QRectF> taken;
    for (const char* part : {"WebView", "WebView[1]", "btn0", "btn1", "sms", "idText", "nameText",
                             "pwText", "pwText2", "telText", "joinBtn"}) {
        const QRectF rect = rectOf(part);
        EXPECT_TRUE(face.contains(rect)) << part;
        for (const QPointF corner :
             {rect.topLeft(), rect.topRight(), rect.bottomLeft(), rect.bottomRight()}) {
            // A corner lies on the rounded face when it is no further than the radius from the
            // face shrunk by that radius. A part reaching right into the face's corner would be
            // about 1.41 radii away and fail.
            const QPointF nearest(std::clamp(corner.x(), middle.left(), middle.right()),
                                  std::clamp(corner.y(), middle.top(), middle.bottom()));
            EXPECT_LE(QLineF(corner, nearest).length(), radius) << part;
        }
        for (const QRectF& other : taken)
            EXPECT_FALSE(rect.intersects(other)) << part;
        taken << rect;
    }

    open(Data::CONTENT_SETUP);
    EXPECT_EQ(item("pageSheet").property("radius").toDouble(), radius);
    EXPECT_EQ(rectOf("pageSheet").bottom(), sheet.bottom());
}

TEST_F(SignUp, EachVisitLoadsTheWebPagesWithNewNumbersInTheirShortestText)
{
    // The fixture has already opened the page once with other numbers. Seeding and opening it
    // again makes both pages draw known ones, in the order in which they are loaded.
    KovUtil::seed(18);
    open(Data::CONTENT_JOIN);
    advance(0.1s);
    EXPECT_TRUE(item("WebView").property("url").toString().endsWith("&temp=2.301784545366"));
    EXPECT_TRUE(item("WebView[1]").property("url").toString().endsWith("&temp=6.446790288918795"));
}

TEST_F(SignUp, ALiveCheckEmptiesItsFieldWhileSnapshotsStandInForTheWebPages)
{
    EXPECT_EQ(rectOf("WebView[1]"), QRectF(20, 317, 530, 168));
    EXPECT_TRUE(item("WebView").property("url").toString().contains("/page/policy?v=1&temp="));
    keyboard.isPresent = true;
    // The character that is not allowed brings up a message, and the pages stay replaced until it
    // is dismissed, however long that takes.
    fill("idText", "ab@");
    advance(5s);
    EXPECT_FALSE(shows("WebView"));
    EXPECT_EQ(item("snapshots").childItems().size(), 2);
    tap("MessagePopup/btn");
    EXPECT_EQ(text("idText"), "");
    EXPECT_TRUE(shows("idInfo") && shows("WebView"));
}

TEST_F(SignUp, ARefusalIsShownAndARetriedRequestIsHeard)
{
    for (const char* toggle : {"btn0", "btn1", "sms"})
        tap(toggle);
    fill("idText", "new one");
    // Tab leads through name, password, confirmation and phone in this order, so a changed focus
    // order would put the entries in the wrong fields.
    for (const char* entry : {"하늘", "secret", "secret", "010-1234-56789"}) {
        pressKey(Qt::Key_Tab);
        type(entry);
    }
    service.on("url_userJoin",
               "<r><returnStatus>FAIL</returnStatus><errorMsg>있는 아이디</errorMsg></r>");
    tap("joinBtn");
    EXPECT_TRUE(showsText("있는 아이디"));
    const harness::HttpRequest sent = service.requests.back();
    // The blank in the id and the hyphens in the number are dropped, and the number is cut at
    // eleven digits: 010123456789 loses its 9. One tap on the SMS switch makes it N.
    EXPECT_EQ(sent.value("mId") + sent.value("mName") + sent.value("mMobile") +
                  sent.value("mInfoSMS"),
              "newone하늘01012345678N");
    advance(2s);

    service.fail("url_userJoin");
    tap("joinBtn");
    // Restored before the dialog's button is tapped, so the retry gets an answer; the form must
    // still be listening for it to reach the final popup.
    service.restore("url_userJoin");
    tap("AlertPopup/btn");
    EXPECT_EQ(dialog(), PopupContainer::POPUP_JOIN_COMPLETE);
}

} // namespace
} // namespace pelinor
