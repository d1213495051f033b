#include "Benchmarks.h"
#include "Report.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <deque>
#include <stdexcept>

namespace pelinor::bench {
namespace {

using namespace std::chrono_literals;

constexpr int kGuessers = 20;
constexpr int kGuessedAccounts = 200; // Enough that no ID is slowed down during the flood.
constexpr std::chrono::seconds kAskFor = 3s;
constexpr int kEndlessHeaders = 50;
constexpr std::chrono::seconds kEndlessFor = 5s;
// A flood that keeps the hashing busy: every fresh account brings its free tries.
constexpr int kFloodConnections = 128;
constexpr int kFloodAddresses = 500;
constexpr int kFloodAccounts = 300;
constexpr int kLearnerLogins = 20;
constexpr std::chrono::seconds kLoginsFor = 20s; // No login is begun after this.
constexpr int kUnreadClients = 30;
// Accounts of the flood's own, each logged in to from addresses of its own, which rank with the
// learner's at its address.
constexpr int kOwnAccounts = 100;
constexpr int kOwnAddresses = 4; // Of each account.
constexpr int kOwnConnections = 300;
constexpr int kLearners = 20;
// Sent at once while accounts are made, few enough that none is turned away for want of room.
constexpr int kSetUpAtOnce = 16;

// Any well-formed digest will do.
const QByteArray kDigest = QByteArray(32, 'p').toBase64().toPercentEncoding();
const QByteArray kWrongDigest = QByteArray(32, 'q').toBase64().toPercentEncoding();
const QByteArray kTooMany = "기다려 주세요";

void keepServing(std::chrono::milliseconds length)
{
    QEventLoop loop;
    QTimer::singleShot(length, &loop, &QEventLoop::quit);
    loop.exec();
}

// The real service, on free ports and in a state of its own.
class Service {
public:
    Service()
    {
        const QString bin = QCoreApplication::applicationDirPath();
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(bin + "/pelinor-service",
                       {"--state", state_.path(), "--media", bin + "/../bench-media", "--course",
                        PELINOR_BENCH_COURSE, "--port", "0", "--rtmp-port", "0"});
        while (!process_.canReadLine()) {
            if (!process_.waitForReadyRead(300'000))
                throw std::runtime_error("pelinor-service did not start");
        }
        url = QString(process_.readLine().trimmed()).section(' ', 1);
        network.setProxy(QNetworkProxy::NoProxy);
    }

    ~Service()
    {
        process_.kill();
        process_.waitForFinished();
    }

    double memory() const { return residentMemory(process_.processId()); }

    QNetworkReply* ask(QNetworkAccessManager& client, const QString& endpoint, const QString& query)
    {
        return client.get(QNetworkRequest(QUrl(url + "/xmlPelinor/" + endpoint + ".php?" + query)));
    }

    // The reply's body, once it has come.
    QByteArray fetch(const QString& endpoint, const QString& query)
    {
        const std::unique_ptr<QNetworkReply> reply(ask(network, endpoint, query));
        QEventLoop loop;
        QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        return reply->readAll();
    }

    QString url;
    QNetworkAccessManager network;

private:
    QTemporaryDir state_;
    QProcess process_;
};

QString signUpQuery(const QString& login)
{
    return "mId=" + login + "&mPass=" + kDigest + "&mName=Bench&mMobile=01012345678&mInfoSMS=N";
}

// The accounts that guesses are sent for, by the number of each.
struct Accounts {
    QString prefix;
    int count = 0;

    QString login(int nth) const
    {
        return prefix + QString("%1").arg(nth % count, 3, 10, QChar('0'));
    }
};

const Accounts kGuessed{"guess", kGuessedAccounts};
const Accounts kFlooded{"flood", kFloodAccounts};
const Accounts kOwned{"owned", kOwnAccounts};

// One request on a connection of its own, from an address of the loopback. `answered` runs with
// what came back, once the service has closed the connection.
void sendFrom(QObject& owner, const QUrl& service, const QHostAddress& from,
              const QByteArray& target, std::function<void(const QByteArray&)> answered)
{
    const QByteArray request = "GET " + target + " HTTP/1.1\r\nConnection: close\r\n\r\n";
    auto* socket = new QTcpSocket(&owner);
    if (!socket->bind(from))
        qFatal("Could not send from a loopback address: %s", qPrintable(socket->errorString()));
    QObject::connect(socket, &QTcpSocket::connected, socket,
                     [socket, request] { socket->write(request); });
    QObject::connect(socket, &QTcpSocket::disconnected, socket,
                     [socket, answered = std::move(answered)] {
                         socket->deleteLater();
                         answered(socket->readAll());
                     });
    QObject::connect(socket, &QTcpSocket::errorOccurred, socket, [socket] {
        if (socket->error() != QAbstractSocket::RemoteHostClosedError)
            qFatal("A request was not answered: %s", qPrintable(socket->errorString()));
    });
    socket->connectToHost(service.host(), quint16(service.port()));
}

struct Ask {
    QHostAddress from;
    QByteArray target;
};

// Sends them all, a few at a time, and stops unless each passes.
void askAll(Service& service, const std::vector<Ask>& asks)
{
    QObject sockets;
    QEventLoop loop;
    size_t next = 0;
    int underWay = 0;
    std::function<void()> sendMore = [&] {
        while (underWay < kSetUpAtOnce && next < asks.size()) {
            const Ask& ask = asks[next++];
            ++underWay;
            sendFrom(
                sockets, QUrl(service.url), ask.from, ask.target, [&](const QByteArray& answer) {
                    if (!answer.contains("<returnStatus>PASS"))
                        qFatal("A request to set up was answered with: %s", answer.constData());
                    --underWay;
                    if (next == asks.size() && underWay == 0)
                        loop.quit();
                    else
                        sendMore();
                });
        }
    };
    sendMore();
    if (!asks.empty())
        loop.exec();
}

QByteArray loginTarget(const QString& login, const QByteArray& digest)
{
    return "/xmlPelinor/loginChk.php?mID=" + login.toUtf8() + "&mPW=" + digest;
}

// Each from an address of its own, 127.4.0.1 and on, as a sign-up flood must be spread.
void signUpAll(Service& service, const Accounts& accounts)
{
    std::vector<Ask> signUps;
    for (int account = 0; account < accounts.count; ++account) {
        signUps.push_back(
            {QHostAddress(quint32(0x7f040001 + account)),
             "/xmlPelinor/userJoin.php?" + signUpQuery(accounts.login(account)).toUtf8()});
    }
    askAll(service, signUps);
}

// Where the guesses come from: 127.1.0.1 and on, a new address for each guess when there is no
// count, else as many addresses in turn from 127.2.0.1 on.
struct Addresses {
    int count = 0;

    QHostAddress of(int nth) const
    {
        return QHostAddress(count == 0 ? quint32(0x7f010001 + nth)
                                       : quint32(0x7f020001 + nth % count));
    }
};

// The addresses of each account of the flood's own: 127.6.0.1 and on, four for each.
QHostAddress ownAddress(int account, int nth)
{
    return QHostAddress(quint32(0x7f060001 + account * kOwnAddresses + nth));
}

// The logins answered, how many of them were told to wait, and how many passed.
struct Tally {
    int answered = 0;
    int slowedDown = 0;
    int passed = 0;
};

// A login that a flood sends, as its nth.
struct Login {
    QHostAddress from;
    QString login;
    QByteArray digest;
};

using Flood = std::function<Login(int nth)>;

// Wrong passwords for the next of the accounts, from the next of the addresses, as a guesser
// spread over many would.
Flood guesses(const Accounts& accounts, const Addresses& addresses)
{
    return [=](int nth) { return Login{addresses.of(nth), accounts.login(nth), kWrongDigest}; };
}

// Logins to the flood's own accounts, each from one of the addresses it logged in from, right and
// wrong passwords by turns, so that no streak of failures slows them down.
Login ownLogin(int nth)
{
    const int account = nth % kOwnAccounts;
    const int round = nth / kOwnAccounts;
    return {ownAddress(account, round % kOwnAddresses), kOwned.login(account),
            (round / kOwnAddresses) % 2 == 0 ? kDigest : kWrongDigest};
}

// Sends logins one after another, each on a new connection.
class Guesser {
public:
    Guesser(Service& service, Flood flood, int& next, Tally& tally)
        : service_(QUrl(service.url)), flood_(std::move(flood)), next_(next), tally_(tally)
    {
        guess();
    }

    // Guesses still under way are dropped unheard.
    ~Guesser()
    {
        for (QTcpSocket* socket : sockets_.findChildren<QTcpSocket*>())
            socket->disconnect();
    }

    void stop() { stopped_ = true; }

private:
    void guess()
    {
        const Login login = flood_(next_++);
        sendFrom(sockets_, service_, login.from, loginTarget(login.login, login.digest),
                 [this](const QByteArray& answer) {
                     if (!answer.contains("<returnStatus>"))
                         qFatal("A login was answered with: %s", answer.constData());
                     ++tally_.answered;
                     tally_.slowedDown += answer.contains(kTooMany);
                     tally_.passed += answer.contains("<returnStatus>PASS");
                     if (!stopped_)
                         guess();
                 });
    }

    const QUrl service_;
    const Flood flood_;
    int& next_;
    Tally& tally_;
    QObject sockets_;
    bool stopped_ = false;
};

// The median time to the course list, asked for again and again, in milliseconds.
double courseListTime(Service& service, const QString& learner)
{
    std::vector<double> times;
    QElapsedTimer sinceStart;
    sinceStart.start();
    while (sinceStart.elapsed() < std::chrono::milliseconds(kAskFor).count()) {
        QElapsedTimer clock;
        clock.start();
        if (!service.fetch("selectCourse", "pIdx=" + learner).contains("courseGroup"))
            throw std::runtime_error("The service sent no course list");
        times.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    return percentile(times, 0.5);
}

// Signs up a learner and logs it in from 127.0.0.1, which the service then knows it by. Returns
// its key.
QString signUpLearner(Service& service, const QString& login)
{
    service.fetch("userJoin", signUpQuery(login));
    const QByteArray reply = service.fetch("loginChk", "mID=" + login + "&mPW=" + kDigest);
    const QString learner = QString(reply.mid(reply.indexOf("<userIdx>") + 9)).section('<', 0, 0);
    if (learner.isEmpty())
        throw std::runtime_error("The learner could not log in: " + reply.toStdString());
    return learner;
}

void measureLoginFlood(Service& service)
{
    const QString learner = signUpLearner(service, "learner");
    signUpAll(service, kGuessed);

    const double alone = courseListTime(service, learner);
    int next = 0;
    Tally tally;
    std::deque<Guesser> guessers;
    for (int each = 0; each < kGuessers; ++each)
        guessers.emplace_back(service, guesses(kGuessed, Addresses{}), next, tally);
    keepServing(500ms);
    const int answeredBefore = tally.answered;
    const double flooded = courseListTime(service, learner);
    const int hashed = tally.answered - answeredBefore;
    for (Guesser& guesser : guessers)
        guesser.stop();
    printRow(
        "The course list while 20 clients send wrong passwords, median",
        QString::asprintf("%.2f ms, alone %.2f ms: %.2f× (%d wrong passwords judged meanwhile, "
                          "%d of all slowed down)",
                          flooded, alone, flooded / alone, hashed, tally.slowedDown),
        "≤ 1.5×", flooded <= 1.5 * alone);
}

// Logins from 127.0.0.1, timed one after another while a flood goes on, and how the flood was
// answered meanwhile. A login that is refused counts as the app's limit of silence, 15 s, since
// the learner does not get in.
struct TimedLogins {
    double median = 0;
    double slowest = 0;
    size_t count = 0;
    int refused = 0;
    Tally flood;
};

TimedLogins timeLogins(Service& service, const Flood& flood, int connections,
                       const std::vector<QString>& logins)
{
    service.network.setTransferTimeout(60'000);
    int next = 0;
    Tally tally;
    std::deque<Guesser> guessers;
    for (int each = 0; each < connections; ++each)
        guessers.emplace_back(service, flood, next, tally);
    keepServing(1s);
    const Tally before = tally;
    std::vector<double> times;
    int refused = 0;
    QElapsedTimer sinceStart;
    sinceStart.start();
    for (const QString& login : logins) {
        if (sinceStart.elapsed() >= std::chrono::milliseconds(kLoginsFor).count())
            break;
        QElapsedTimer clock;
        clock.start();
        const bool passed =
            service.fetch("loginChk", "mID=" + login + "&mPW=" + kDigest).contains("<userIdx>");
        times.push_back(passed ? double(clock.nsecsElapsed()) / 1e9 : 15);
        refused += !passed;
        keepServing(100ms);
    }
    for (Guesser& guesser : guessers)
        guesser.stop();
    return {percentile(times, 0.5),
            percentile(times, 1),
            times.size(),
            refused,
            {tally.answered - before.answered, tally.slowedDown - before.slowedDown,
             tally.passed - before.passed}};
}

// The learner logs in again and again from the address it logged in from before, while fresh
// accounts are guessed at from many addresses.
void measureLearnerLogins()
{
    Service service;
    signUpLearner(service, "learner");
    signUpAll(service, kFlooded);
    const TimedLogins timed =
        timeLogins(service, guesses(kFlooded, Addresses{kFloodAddresses}), kFloodConnections,
                   std::vector<QString>(kLearnerLogins, "learner"));
    printRow(QString::asprintf("The learner's login while %d connections from %d addresses send "
                               "wrong passwords for %d fresh accounts",
                               kFloodConnections, kFloodAddresses, kFloodAccounts),
             QString::asprintf("median %.2f s, slowest %.2f s, %zu logins, %d refused (%d wrong "
                               "passwords answered meanwhile, %d of them told to wait)",
                               timed.median, timed.slowest, timed.count, timed.refused,
                               timed.flood.answered, timed.flood.slowedDown),
             "median ≤ 1 s, slowest ≤ 3 s",
             timed.refused == 0 && timed.median <= 1 && timed.slowest <= 3);
}

// Learners log in, one after another and once each, from the address that each logged in from
// before, while a flood logs in to accounts of its own from theirs.
void measureOwnAccounts()
{
    Service service;
    std::vector<QString> learners;
    for (int each = 0; each < kLearners; ++each) {
        learners.push_back(QString("learner%1").arg(each, 2, 10, QChar('0')));
        signUpLearner(service, learners.back());
    }
    signUpAll(service, kOwned);
    // An ID has one login waiting at a time, so those for one ID are sent far apart.
    std::vector<Ask> logins;
    for (int nth = 0; nth < kOwnAddresses; ++nth) {
        for (int account = 0; account < kOwnAccounts; ++account)
            logins.push_back(
                {ownAddress(account, nth), loginTarget(kOwned.login(account), kDigest)});
    }
    askAll(service, logins);
    const TimedLogins timed = timeLogins(service, ownLogin, kOwnConnections, learners);
    printRow(QString::asprintf("A learner's login from its own address while %d connections send "
                               "right and wrong passwords by turns for %d accounts, each from the "
                               "%d addresses it logged in from",
                               kOwnConnections, kOwnAccounts, kOwnAddresses),
             QString::asprintf("median %.2f s, slowest %.2f s, %zu learners once each, %d refused "
                               "(%d logins answered meanwhile, %d passed, %d told to wait)",
                               timed.median, timed.slowest, timed.count, timed.refused,
                               timed.flood.answered, timed.flood.passed, timed.flood.slowedDown),
             "never refused, median ≤ 1 s, slowest ≤ 3 s",
             timed.refused == 0 && timed.median <= 1 && timed.slowest <= 3);
}

// A client that asks for the course list again and again without waiting for its answers, and
// never takes them. It starts again whenever it is closed.
class UnreadAnswers {
public:
    UnreadAnswers(const QUrl& service, const QString& learner)
        : request_("GET /xmlPelinor/selectCourse.php?pIdx=" + learner.toUtf8() +
                   " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n")
    {
        socket_.setReadBufferSize(1);
        QObject::connect(&socket_, &QAbstractSocket::connected, [this] { feed(); });
        QObject::connect(&socket_, &QIODevice::bytesWritten, [this] { feed(); });
        QObject::connect(&socket_, &QAbstractSocket::disconnected, [this, service] {
            QTimer::singleShot(0, &socket_, [this, service] { connect(service); });
        });
        connect(service);
    }

    ~UnreadAnswers() { socket_.abort(); }

private:
    void connect(const QUrl& service)
    {
        socket_.connectToHost(service.host(), quint16(service.port()));
    }

    void feed()
    {
        if (socket_.state() == QAbstractSocket::ConnectedState && socket_.bytesToWrite() < 1 << 16)
            socket_.write(request_.repeated((1 << 16) / int(request_.size())));
    }

    const QByteArray request_;
    QTcpSocket socket_;
};

void measureUnreadAnswers()
{
    Service service;
    const QString learner = signUpLearner(service, "learner");
    const QString other = signUpLearner(service, "another");
    const double alone = courseListTime(service, learner);
    double flooded = 0;
    {
        std::deque<UnreadAnswers> clients;
        for (int each = 0; each < kUnreadClients; ++each)
            clients.emplace_back(QUrl(service.url), other);
        keepServing(500ms);
        flooded = courseListTime(service, learner);
    }
    printRow(QString::asprintf("The course list beside %d clients that ask for it again and again "
                               "and never read, median",
                               kUnreadClients),
             QString::asprintf("%.2f ms, alone %.2f ms", flooded, alone), "≤ 50 ms", flooded <= 50);
}

// A client that sends a header without end, and starts again whenever it is closed.
class EndlessHeader {
public:
    explicit EndlessHeader(const QUrl& service, int& closed) : closed_(closed)
    {
        QObject::connect(&socket_, &QAbstractSocket::connected, [this] {
            socket_.write("GET /xmlPelinor/setInfo.php HTTP/1.1\r\nX-Endless: ");
            feed();
        });
        QObject::connect(&socket_, &QIODevice::bytesWritten, [this] { feed(); });
        QObject::connect(&socket_, &QAbstractSocket::disconnected, [this, service] {
            ++closed_;
            QTimer::singleShot(0, &socket_, [this, service] { connect(service); });
        });
        connect(service);
    }

    ~EndlessHeader() { socket_.abort(); }

private:
    void connect(const QUrl& service)
    {
        socket_.connectToHost(service.host(), quint16(service.port()));
    }

    void feed()
    {
        if (socket_.state() == QAbstractSocket::ConnectedState && socket_.bytesToWrite() < 1 << 16)
            socket_.write(QByteArray(1 << 16, 'a'));
    }

    QTcpSocket socket_;
    int& closed_;
};

void measureEndlessHeaders(Service& service)
{
    const double atRest = service.memory();
    int closed = 0;
    double most = atRest;
    {
        std::deque<EndlessHeader> clients;
        for (int each = 0; each < kEndlessHeaders; ++each)
            clients.emplace_back(QUrl(service.url), closed);
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < std::chrono::milliseconds(kEndlessFor).count()) {
            keepServing(50ms);
            most = std::max(most, service.memory());
        }
    }
    printRow("The service's memory while 50 connections send endless headers",
             QString::asprintf("at most %.0f MiB, at rest %.0f MiB (%d connections refused)", most,
                               atRest, closed),
             "< 150 MiB", most < 150);
}

} // namespace

void measureService()
{
    Service service;
    measureEndlessHeaders(service);
    measureLoginFlood(service);
    measureLearnerLogins();
    measureOwnAccounts();
    measureUnreadAnswers();
}

} // namespace pelinor::bench
