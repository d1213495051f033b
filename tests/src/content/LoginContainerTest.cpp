#include "Test.h"

namespace pelinor {
namespace {

using Login = AppTest;

constexpr auto kRefusal = R"(<r><returnStatus>FAIL</returnStatus><errorMsg>
    <displayMsg>비밀번호가 달라요.</displayMsg><displayPostion>PW</displayPostion></errorMsg></r>)";

TEST_F(Login, SavesTheLoginWithThePasswordInTheKeyringAndUsesItAtTheNextStart)
{
    launch();
    logIn("haneul", "secret");
    EXPECT_EQ(screen(), Data::CONTENT_SELECT_COURSE);
    EXPECT_EQ(data().pIdx, "123");
    EXPECT_EQ(data().musicVolume, 60);
    EXPECT_EQ(readFile("xml/logInfo.xml"), "<log>\n  <id>haneul</id>\n  <password />\n</log>\n");
    EXPECT_EQ(device.keyring.entries.values(), QStringList{"secret"});

    launch();
    advance(2s);
    EXPECT_EQ(screen(), Data::CONTENT_SELECT_COURSE);
    const QStringList logins = service.queries("url_loginChk");
    ASSERT_EQ(logins.size(), 2);
    EXPECT_EQ(logins[0], logins[1]);
}

TEST_F(Login, ShowsARefusalBesideItsFieldForTwoSeconds)
{
    service.on("url_loginChk", kRefusal);
    launch();
    logIn();
    EXPECT_EQ(item("ErrorForm").position(), QPointF(60, 250));
    EXPECT_FALSE(isBusy());
    advance(1999ms);
    EXPECT_TRUE(showsText("비밀번호가 달라요."));
    advance(1ms);
    EXPECT_FALSE(shows("ErrorForm"));
    EXPECT_TRUE(device.keyring.entries.isEmpty());
}

} // namespace
} // namespace pelinor
