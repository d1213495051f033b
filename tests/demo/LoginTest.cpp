// Logins while others guess: the guessing is slowed down, the learner still gets in, and nobody
// else waits for its hashes.
#include "ServiceFixture.h"
#include "store/KnownClients.h"

#include <QEventLoop>
#include <QNetworkReply>
#include <QTcpSocket>
#include <QTimer>

#include <regex>

namespace pelinor::service {
namespace {

using namespace std::chrono_literals;

// The message of a refusal, or PASS.
std::string outcome(const Response& reply)
{
    if (const std::string status = reply.text("returnStatus"); status == "PASS")
        return status;
    const std::string beside = reply.text("errorMsg/displayMsg");
    return beside.empty() ? reply.text("errorMsg") : beside;
}

// A request sent from an address of the loopback, all of 127.0.0.0/8, on a connection of its own:
// a login unless another endpoint is named. `answered` runs with its outcome.
class Attempt {
public:
    Attempt(const Client& to, const QString& address, const std::string& login,
            const std::string& digest, std::function<void(const std::string&)> answered)
        : Attempt(to, address, {"loginChk", "mID=" + login + "&mPW=" + digest}, std::move(answered))
    {
    }

    struct Request {
        std::string endpoint;
        std::string query;
    };

    Attempt(const Client& to, const QString& address, const Request& request,
            std::function<void(const std::string&)> answered)
    {
        const QUrl url(to.table().text("*/url_" + request.endpoint).c_str());
        const std::string query = request.query;
        EXPECT_TRUE(socket_.bind(QHostAddress(address)));
        QObject::connect(&socket_, &QTcpSocket::connected, [this, url, query] {
            socket_.write(QByteArray::fromStdString(
                "GET " + url.path().toStdString() + "?" + query +
                " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n"));
        });
        QObject::connect(&socket_, &QTcpSocket::readyRead,
                         [this] { received_ += socket_.readAll(); });
        QObject::connect(&socket_, &QTcpSocket::disconnected, [this, answered] {
            answered(outcome({200, received_.mid(received_.indexOf("\r\n\r\n") + 4)}));
        });
        QObject::connect(&socket_, &QTcpSocket::errorOccurred, [answered](auto error) {
            if (error != QAbstractSocket::RemoteHostClosedError)
                answered("no answer");
        });
        socket_.connectToHost(url.host(), quint16(url.port()));
    }

private:
    QTcpSocket socket_;
    QByteArray received_;
};

// Runs the event loop, which also serves, until the condition holds.
void waitFor(const std::function<bool()>& holds)
{
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, [&] {
        if (holds())
            loop.quit();
    });
    check.start(1);
    if (!holds())
        loop.exec();
}

class Logins : public ServiceFixture {
protected:
    using ServiceFixture::ServiceFixture;

    // The app's own logins come from 127.0.0.1.
    std::string logIn(const std::string& login, const std::string& digest)
    {
        return outcome(app.call("loginChk", "mID=" + login + "&mPW=" + digest));
    }

    std::string logInFrom(const QString& address, const std::string& login,
                          const std::string& digest, const Client& to)
    {
        std::optional<std::string> answer;
        const Attempt attempt(to, address, login, digest, [&](const auto& got) { answer = got; });
        waitFor([&] { return answer.has_value(); });
        return *answer;
    }

    std::string logInFrom(const QString& address, const std::string& login,
                          const std::string& digest)
    {
        return logInFrom(address, login, digest, app);
    }

    std::string signUpFrom(const QString& address, const std::string& login)
    {
        std::optional<std::string> answer;
        const Attempt attempt(app, address,
                              {"userJoin", "mId=" + login + "&mPass=" + Client::kDigest +
                                               "&mName=Kim&mMobile=01012345678&mInfoSMS=N"},
                              [&](const auto& got) { answer = got; });
        waitFor([&] { return answer.has_value(); });
        return *answer;
    }

    // The service started again on the same state, beside the first, on the same clocks.
    struct Restarted {
        explicit Restarted(Logins& first)
            : database(first.folder.filePath("test.sqlite")),
              server(database, first.catalog,
                     {.mediaFolder = first.folder.filePath("media"),
                      .today = [&first] { return first.today; },
                      .clock = [&first] { return first.now; }}),
              client(server.url().toStdString())
        {
        }

        Database database;
        WebServer server;
        Client client;
    };

    // Accounts that nobody logs in to, with passwords that are hashed all the same.
    void createAccounts(int count)
    {
        Accounts accounts(database);
        for (int account = 0; account < count; ++account) {
            accounts.create({.login = QString("guess%1").arg(account),
                             .digest = {},
                             .name = "Kim",
                             .mobile = "01012345678"},
                            {"salt", "hash"});
        }
    }
};

const std::string kWrong = "wrong";
const std::string kRight = Client::kDigest;
const std::string kWrongPassword = "비밀번호가 맞지 않습니다.";
const std::string kTooMany = "로그인 시도가 많아 N초 기다려 주세요.";

std::string tooMany(int seconds)
{
    return "로그인 시도가 많아 " + std::to_string(seconds) + "초 기다려 주세요.";
}

// The wait's seconds as N, where they don't matter.
std::string withoutSeconds(const std::string& outcome)
{
    return std::regex_replace(outcome, std::regex("많아 [0-9]+초"), "많아 N초");
}

TEST_F(Logins, FailuresInQuickSuccessionMakeTheIdWaitLongerEachTime)
{
    logInAsDemoLearner();
    for (int each = 0; each < 5; ++each)
        EXPECT_EQ(logIn("minji", kWrong), kWrongPassword);
    EXPECT_EQ(logIn("minji", kRight), tooMany(1));
    EXPECT_EQ(logIn("haneul", kRight), "PASS"); // Only that ID waits.

    // The wait is told in whole seconds, the part of one that is left counting as one.
    const struct {
        std::chrono::milliseconds later;
        std::string digest;
        std::string refusal;
    } steps[] = {
        {999ms, kRight, tooMany(1)},   {1ms, kWrong, kWrongPassword}, // Now two seconds.
        {0ms, kRight, tooMany(2)},     {1999ms, kRight, tooMany(1)},
        {1ms, kWrong, kWrongPassword}, // Four.
        {1ms, kWrong, tooMany(4)},     {3998ms, kWrong, tooMany(1)},
        {1ms, kRight, "PASS"},         {0ms, kWrong, kWrongPassword}, // The streak starts anew.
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
            ++guesses[withoutSeconds(logInFrom("127.0.0.2", "minji", kWrong))];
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
            ++guesses[withoutSeconds(
                logInFrom(QString("127.0.0.%1").arg(address), "minji", kWrong))];
    }
    EXPECT_EQ(guesses, (std::map<std::string, int>{{kWrongPassword, 10}, {kTooMany, 30}}));
    EXPECT_EQ(logInFrom("127.0.0.30", "minji", kRight), tooMany(1));
    EXPECT_EQ(logIn("minji", kRight), "PASS");
}

// One wrong try at each of twenty IDs from one address: ten are judged, and others still log in.
TEST_F(Logins, GuessesAtManyIdsFromOneAddressAreSlowedDown)
{
    createAccounts(20);
    std::map<std::string, int> guesses;
    for (int account = 0; account < 20; ++account)
        ++guesses[withoutSeconds(
            logInFrom("127.0.0.2", "guess" + std::to_string(account), kWrong))];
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
        ++refusals[withoutSeconds(Response{200, guess->readAll()}.text("errorMsg/displayMsg"))];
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

// The addresses that the learner logged in from are kept with its account: once the service has
// started again on the same state, a guesser elsewhere still does not keep the learner out.
TEST_F(Logins, TheLearnersAddressesOutliveARestart)
{
    const Restarted restarted(*this);
    const Client& client = restarted.client;
    for (int address = 10; address < 30; ++address)
        logInFrom(QString("127.0.0.%1").arg(address), "minji", kWrong, client);
    EXPECT_EQ(logInFrom("127.0.0.30", "minji", kRight, client), tooMany(1));
    EXPECT_EQ(logInFrom("127.0.0.1", "minji", kRight, client), "PASS");
}

// So do the streaks of failures: of the ID at the learner's own address, and of the ID at any.
TEST_F(Logins, StreaksOfFailuresOutliveARestart)
{
    for (int each = 0; each < 5; ++each) {
        EXPECT_EQ(logIn("minji", kWrong), kWrongPassword);
        EXPECT_EQ(logInFrom("127.0.0.40", "minji", kWrong), kWrongPassword);
    }
    const Restarted restarted(*this);
    const Client& client = restarted.client;
    EXPECT_EQ(logInFrom("127.0.0.1", "minji", kRight, client), tooMany(1));
    EXPECT_EQ(logInFrom("127.0.0.41", "minji", kRight, client), tooMany(1));
    now += 1s;
    EXPECT_EQ(logInFrom("127.0.0.1", "minji", kRight, client), "PASS");
}

// Many wrong passwords from as many addresses keep the hashing busy. The learner's login, from the
// address that it logged in from before, goes ahead of those still waiting.
TEST_F(Logins, ALoginFromAKnownAddressIsHashedBeforeTheOthersThatWait)
{
    constexpr int kGuesses = 30; // Fewer than may wait on a computer of two cores.
    createAccounts(kGuesses);
    std::vector<std::string> answers;
    std::vector<std::unique_ptr<Attempt>> attempts;
    const auto answer = [&](const std::string& outcome) { answers.push_back(outcome); };
    for (int guess = 0; guess < kGuesses; ++guess) {
        attempts.push_back(std::make_unique<Attempt>(app, QString("127.0.1.%1").arg(guess),
                                                     "guess" + std::to_string(guess), kWrong,
                                                     answer));
    }
    // Sent once the first hash is done, when all the others wait for theirs.
    waitFor([&] { return !answers.empty(); });
    attempts.push_back(std::make_unique<Attempt>(app, "127.0.0.1", "minji", kRight, answer));
    waitFor([&] { return answers.size() == kGuesses + 1; });
    const auto learners = std::ranges::find(answers, "PASS");
    ASSERT_NE(learners, answers.end());
    EXPECT_LT(learners - answers.begin(), kGuesses / 2);
    EXPECT_EQ(std::ranges::count(answers, kWrongPassword), kGuesses);
}

// One hash at a time, and two may wait.
class BusyLogins : public Logins {
protected:
    BusyLogins() : Logins({}, {.threads = 1, .queuedPerThread = 2}) {}
};

// Past the queue's room a guess is refused at once, unjudged, and told how long to wait. The
// learner's login from its own address takes the place of the latest guess in the queue.
TEST_F(BusyLogins, AFullQueueTurnsLoginsAwayAtOnce)
{
    constexpr int kGuesses = 8;
    createAccounts(kGuesses);
    std::vector<std::string> answers;
    std::vector<std::unique_ptr<Attempt>> attempts;
    for (int guess = 0; guess <= kGuesses; ++guess) {
        const bool isLearner = guess == kGuesses;
        attempts.push_back(std::make_unique<Attempt>(
            app, isLearner ? "127.0.0.1" : QString("127.0.1.%1").arg(guess),
            isLearner ? "minji" : "guess" + std::to_string(guess), isLearner ? kRight : kWrong,
            [&](const std::string& outcome) { answers.push_back(withoutSeconds(outcome)); }));
    }
    waitFor([&] { return answers.size() == kGuesses + 1; });
    // One guess was under way and two waited when the learner's came.
    const std::vector<std::string> turnedAway(kGuesses - 2, kTooMany);
    EXPECT_EQ(std::vector(answers.begin(), answers.begin() + kGuesses - 2), turnedAway);
    std::ranges::sort(answers);
    EXPECT_EQ(std::ranges::count(answers, kWrongPassword), 2);
    EXPECT_EQ(std::ranges::count(answers, "PASS"), 1);
}

// Whoever logs in to accounts of his own, each from addresses it has logged in from, ranks with the
// learner at its own address. His IDs take turns with the learner's, one hash waiting each, and
// the learner's, hashed longest ago, goes first: it takes the place of the last in the queue.
TEST_F(BusyLogins, OthersAtTheirOwnAddressesDoNotKeepTheLearnerOut)
{
    constexpr int kAccounts = 4;
    constexpr int kEach = 3;
    createAccounts(kAccounts);
    const auto addressOf = [](int account) { return QString("127.0.2.%1").arg(account); };
    const auto loginOf = [](int account) { return "guess" + std::to_string(account); };
    for (int account = 0; account < kAccounts; ++account) {
        const Key id = *Accounts(database).idOf(QString::fromStdString(loginOf(account)));
        KnownClients(database).remember(id, QHostAddress(addressOf(account)));
        EXPECT_EQ(logInFrom(addressOf(account), loginOf(account), kWrong), kWrongPassword);
    }
    std::vector<std::string> answers;
    std::vector<std::unique_ptr<Attempt>> attempts;
    const auto answer = [&](const std::string& outcome) { answers.push_back(outcome); };
    for (int each = 0; each < kEach; ++each) {
        for (int account = 0; account < kAccounts; ++account) {
            attempts.push_back(std::make_unique<Attempt>(app, addressOf(account), loginOf(account),
                                                         kWrong, answer));
        }
    }
    // All but the hash under way and the two that wait are turned away at once.
    waitFor([&] { return std::ssize(answers) >= kAccounts * kEach - 3; });
    std::optional<std::string> learners;
    const Attempt learner(app, "127.0.0.1", "minji", kRight,
                          [&](const std::string& outcome) { learners = outcome; });
    waitFor([&] { return learners.has_value(); });
    EXPECT_EQ(*learners, "PASS");
}

// Three sign-ups from an address at once, then one each minute.
class SignUpsFromOneAddress : public Logins {
protected:
    SignUpsFromOneAddress() : Logins({}, {}, {.atOnce = 3, .each = 60s}) {}
};

TEST_F(SignUpsFromOneAddress, AreBoundedAndTheRestToldHowLongToWait)
{
    const auto waitFor = [](int seconds) {
        return "가입 신청이 많아 " + std::to_string(seconds) + "초 뒤에 다시 해 주세요.";
    };
    for (const auto* login : {"class1", "class2", "class3"})
        EXPECT_EQ(signUpFrom("127.0.0.5", login), "PASS");
    EXPECT_EQ(signUpFrom("127.0.0.5", "class4"), waitFor(60));
    EXPECT_EQ(logIn("class4", kRight), "등록되지 않은 아이디입니다.");
    EXPECT_EQ(signUpFrom("127.0.0.6", "other1"), "PASS"); // Each address has its own.
    now += 59s;
    EXPECT_EQ(signUpFrom("127.0.0.5", "class4"), waitFor(1));
    now += 1s;
    EXPECT_EQ(signUpFrom("127.0.0.5", "class4"), "PASS");
    EXPECT_EQ(signUpFrom("127.0.0.5", "class5"), waitFor(60));
}

} // namespace
} // namespace pelinor::service
