// Logins while others guess: the guessing is slowed down, and nobody else waits for its hashes.
#include "ServiceFixture.h"

#include <QEventLoop>
#include <QNetworkReply>

namespace pelinor::service {
namespace {

using namespace std::chrono_literals;

class Logins : public ServiceFixture {
protected:
    // The message of a refusal, or PASS.
    std::string logIn(const std::string& login, const std::string& digest)
    {
        const Response reply = app.call("loginChk", "mID=" + login + "&mPW=" + digest);
        const std::string status = reply.text("returnStatus");
        return status == "PASS" ? status : reply.text("errorMsg/displayMsg");
    }
};

const std::string kWrong = "wrong";
const std::string kRight = Client::kDigest;
const std::string kWrongPassword = "비밀번호가 맞지 않습니다.";
const std::string kTooMany = "로그인 시도가 너무 많습니다. 잠시 후 다시 시도해 주세요.";

TEST_F(Logins, FailuresInQuickSuccessionMakeTheIdWaitLongerEachTime)
{
    logInAsDemoLearner();
    for (int each = 0; each < 5; ++each)
        EXPECT_EQ(logIn("minji", kWrong), kWrongPassword);
    EXPECT_EQ(logIn("minji", kRight), kTooMany);
    EXPECT_EQ(logIn("haneul", kRight), "PASS"); // Only that ID waits.

    const struct {
        std::chrono::milliseconds later;
        std::string digest;
        std::string refusal;
    } steps[] = {
        {999ms, kRight, kTooMany},     {1ms, kWrong, kWrongPassword}, // Now two seconds.
        {1999ms, kRight, kTooMany},    {1ms, kWrong, kWrongPassword}, // Four.
        {3999ms, kWrong, kTooMany},    {1ms, kRight, "PASS"},
        {0ms, kWrong, kWrongPassword}, // The streak starts anew.
    };
    for (const auto& [later, digest, refusal] : steps) {
        now += later;
        EXPECT_EQ(logIn("minji", digest), refusal);
    }
}

TEST_F(Logins, GuessesSentAllAtOnceAreJudgedNoFasterThanOneByOne)
{
    QNetworkAccessManager network;
    std::vector<std::unique_ptr<QNetworkReply>> guesses;
    const std::string address = app.table().text("*/url_loginChk") + "?mID=minji&mPW=wrong";
    for (int each = 0; each < 8; ++each)
        guesses.emplace_back(network.get(QNetworkRequest(QUrl(address.c_str()))));
    std::map<std::string, int> refusals;
    for (const auto& guess : guesses) {
        QEventLoop loop;
        QObject::connect(guess.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
        if (!guess->isFinished())
            loop.exec();
        ++refusals[Response{200, guess->readAll()}.text("errorMsg/displayMsg")];
    }
    EXPECT_EQ(refusals, (std::map<std::string, int>{{kWrongPassword, 5}, {kTooMany, 3}}));
}

// While one password is being hashed, the course list is asked for again and again.
TEST_F(Logins, OthersAreAnsweredWhileAPasswordIsHashed)
{
    QNetworkAccessManager network;
    const std::unique_ptr<QNetworkReply> login(network.get(QNetworkRequest(
        QUrl((app.table().text("*/url_loginChk") + "?mID=minji&mPW=wrong").c_str()))));
    int courseLists = 0;
    while (!login->isFinished()) {
        EXPECT_EQ(app.call("selectCourse").status, 200);
        ++courseLists;
    }
    EXPECT_GE(courseLists, 3);
    EXPECT_NE(login->readAll().indexOf("FAIL"), -1);
}

} // namespace
} // namespace pelinor::service
