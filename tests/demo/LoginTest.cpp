// Logins while others guess: the guessing is slowed down, the learner still gets in, and nobody
// else waits for its hashes.
#include "ServiceFixture.h"

#include <QEventLoop>
#include <QNetworkReply>
#include <QTcpSocket>
#include <QTimer>

namespace pelinor::service {
namespace {

using namespace std::chrono_literals;

class Logins : public ServiceFixture {
protected:
    // The message of a refusal, or PASS. The app's own logins come from 127.0.0.1.
    std::string logIn(const std::string& login, const std::string& digest)
    {
        return outcome(app.call("loginChk", "mID=" + login + "&mPW=" + digest));
    }

    // The same from another address: all of 127.0.0.0/8 is the loopback.
    std::string logInFrom(const QString& address, const std::string& login,
                          const std::string& digest)
    {
        const QUrl url(app.table().text("*/url_loginChk").c_str());
        QTcpSocket socket;
        EXPECT_TRUE(socket.bind(QHostAddress(address)));
        QByteArray received;
        QEventLoop loop;
        QObject::connect(&socket, &QTcpSocket::connected, [&] {
            socket.write(QByteArray::fromStdString(
                "GET " + url.path().toStdString() + "?mID=" + login + "&mPW=" + digest +
                " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n"));
        });
        QObject::connect(&socket, &QTcpSocket::readyRead, [&] { received += socket.readAll(); });
        QObject::connect(&socket, &QTcpSocket::disconnected, &loop, &QEventLoop::quit);
        QObject::connect(&socket, &QTcpSocket::errorOccurred, &loop, &QEventLoop::quit);
        socket.connectToHost(url.host(), quint16(url.port()));
        loop.exec();
        return outcome({200, received.mid(received.indexOf("\r\n\r\n") + 4)});
    }

    static std::string outcome(const Response& reply)
    {
        const std::string status = reply.text("returnStatus");
        return status == "PASS" ? status : reply.text("errorMsg/displayMsg");
    }
};

const std::string kWrong = "wrong";
const std::string kRight = Client::kDigest;
const std::string kWrongPassword = "비밀번호가 맞지 않습니다.";
const std::string kTooMany = "로그인 시도가 많아 잠시 기다려 주세요.";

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

// A try that fails on the way, here as the account's password is read, counts neither way: the
// learner who has mistyped four times still has a fifth try.
TEST_F(Logins, ATryThatFailsOnTheWayCountsNeitherWay)
{
    for (int each = 0; each < 4; ++each)
        EXPECT_EQ(logIn("minji", kWrong), kWrongPassword);
    database.run("ALTER TABLE learners RENAME COLUMN password_hash TO unreadable");
    EXPECT_EQ(app.call("loginChk", "mID=minji&mPW=" + kRight).status, 500);
    database.run("ALTER TABLE learners RENAME COLUMN unreadable TO password_hash");
    EXPECT_EQ(logIn("minji", kRight), "PASS");
}

// Whenever its wait ends, the guesser tries again, and the learner logs in each time at once.
TEST_F(Logins, TheLearnerGetsInFromItsAddressWhileAnotherKeepsGuessing)
{
    std::map<std::string, int> guesses;
    for (const auto wait : {0s, 1s, 2s, 4s, 8s}) {
        now += wait;
        for (int each = 0; each < 6; ++each)
            ++guesses[logInFrom("127.0.0.2", "minji", kWrong)];
        EXPECT_EQ(logIn("minji", kRight), "PASS");
    }
    EXPECT_EQ(guesses, (std::map<std::string, int>{{kWrongPassword, 9}, {kTooMany, 21}}));
    EXPECT_EQ(logIn("minji", kWrong),
              kWrongPassword); // The guesser's failures hold up none of the learner's.
}

// Two tries from each of twenty addresses, none of which the ID logged in from: ten are judged. An
// address new to the ID is refused even the right password, which the guesser can't tell apart.
TEST_F(Logins, GuessesAtOneIdFromManyAddressesAreSlowedDownButNotTheLearner)
{
    std::map<std::string, int> guesses;
    for (int address = 10; address < 30; ++address) {
        for (int each = 0; each < 2; ++each)
            ++guesses[logInFrom(QString("127.0.0.%1").arg(address), "minji", kWrong)];
    }
    EXPECT_EQ(guesses, (std::map<std::string, int>{{kWrongPassword, 10}, {kTooMany, 30}}));
    EXPECT_EQ(logInFrom("127.0.0.30", "minji", kRight), kTooMany);
    EXPECT_EQ(logIn("minji", kRight), "PASS");
}

// One wrong try at each of twenty IDs from one address: ten are judged, and others still log in.
TEST_F(Logins, GuessesAtManyIdsFromOneAddressAreSlowedDown)
{
    Accounts accounts(database);
    std::map<std::string, int> guesses;
    for (int account = 0; account < 20; ++account) {
        const QString login = QString("guess%1").arg(account);
        accounts.create({.login = login, .digest = {}, .name = "Kim", .mobile = "01012345678"},
                        {"salt", "hash"});
        ++guesses[logInFrom("127.0.0.2", login.toStdString(), kWrong)];
    }
    EXPECT_EQ(guesses, (std::map<std::string, int>{{kWrongPassword, 10}, {kTooMany, 10}}));
    EXPECT_EQ(logInFrom("127.0.0.3", "guess0", kWrong), kWrongPassword);
    EXPECT_EQ(logIn("minji", kRight), "PASS");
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

// Sign-ups cost nothing but the time of their hashes, which a login that comes after them does not
// wait for: it is answered while most of them are still to be.
TEST_F(Logins, ALoginIsHashedBeforeTheSignUpsSentBeforeIt)
{
    const QUrl url(app.table().text("*/url_userJoin").c_str());
    constexpr int kSockets = 4;
    constexpr int kEach = 16; // As many as may wait on one connection.
    std::vector<std::unique_ptr<QTcpSocket>> sockets;
    int signedUp = 0;
    for (int socket = 0; socket < kSockets; ++socket) {
        QByteArray requests;
        for (int each = 0; each < kEach; ++each) {
            requests += "GET " + url.path().toUtf8() + "?mId=flood" +
                        QByteArray::number(socket * kEach + each) + "&mPass=" + Client::kDigest +
                        "&mName=a&mMobile=01012345678&mInfoSMS=N HTTP/1.1\r\n\r\n";
        }
        auto& added = sockets.emplace_back(std::make_unique<QTcpSocket>());
        QObject::connect(added.get(), &QTcpSocket::readyRead, [&signedUp, socket = added.get()] {
            signedUp += int(socket->readAll().count("<returnStatus>PASS"));
        });
        added->connectToHost(url.host(), quint16(url.port()));
        added->write(requests);
    }
    QEventLoop loop;
    QTimer::singleShot(100ms, &loop, &QEventLoop::quit); // Till they have all come.
    loop.exec();

    EXPECT_EQ(logIn("minji", kRight), "PASS");
    EXPECT_LT(signedUp, kSockets * kEach / 2);
}

} // namespace
} // namespace pelinor::service
