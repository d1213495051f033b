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

void signUpAll(Service& service, const Accounts& accounts)
{
    int left = accounts.count;
    QEventLoop loop;
    for (int account = 0; account < accounts.count; ++account) {
        QNetworkReply* reply =
            service.ask(service.network, "userJoin", signUpQuery(accounts.login(account)));
        QObject::connect(reply, &QNetworkReply::finished, &loop, [&, reply] {
            reply->deleteLater();
            if (--left == 0)
                loop.quit();
        });
    }
    loop.exec();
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

// The guesses answered, and how many of them were told to wait.
struct Tally {
    int answered = 0;
    int slowedDown = 0;
};

// Sends wrong passwords one after another on a new connection each, for the next of the accounts
// and from the next of the addresses, as a guesser spread over many would.
class Guesser {
public:
    Guesser(Service& service, const Accounts& accounts, const Addresses& addresses, int& next,
            Tally& tally)
        : service_(QUrl(service.url)), accounts_(accounts), addresses_(addresses), next_(next),
          tally_(tally)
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
        const int nth = next_++;
        const QByteArray request =
            "GET /xmlPelinor/loginChk.php?mID=" + accounts_.login(nth).toUtf8() +
            "&mPW=" + kWrongDigest + " HTTP/1.1\r\nConnection: close\r\n\r\n";
        auto* socket = new QTcpSocket(&sockets_);
        if (!socket->bind(addresses_.of(nth)))
            qFatal("Could not send from a loopback address: %s", qPrintable(socket->errorString()));
        QObject::connect(socket, &QTcpSocket::connected, socket,
                         [socket, request] { socket->write(request); });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, socket] {
            socket->deleteLater();
            const QByteArray answer = socket->readAll();
            if (!answer.contains("<returnStatus>FAIL"))
                qFatal("A guess was answered with: %s", answer.constData());
            ++tally_.answered;
            tally_.slowedDown += answer.contains(kTooMany);
            if (!stopped_)
                guess();
        });
        QObject::connect(socket, &QTcpSocket::errorOccurred, socket, [socket] {
            if (socket->error() != QAbstractSocket::RemoteHostClosedError)
                qFatal("A guess was not answered: %s", qPrintable(socket->errorString()));
        });
        socket->connectToHost(service_.host(), quint16(service_.port()));
    }

    const QUrl service_;
    const Accounts accounts_;
    const Addresses addresses_;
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
        guessers.emplace_back(service, kGuessed, Addresses{}, next, tally);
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

// The learner logs in again and again from the address it logged in from before, while fresh
// accounts are guessed at from many addresses. A login that is refused counts as the app's limit
// of silence, 15 s, since the learner does not get in.
void measureLearnerLogins()
{
    Service service;
    signUpLearner(service, "learner");
    signUpAll(service, kFlooded);
    service.network.setTransferTimeout(60'000);

    int next = 0;
    Tally tally;
    std::deque<Guesser> guessers;
    for (int each = 0; each < kFloodConnections; ++each)
        guessers.emplace_back(service, kFlooded, Addresses{kFloodAddresses}, next, tally);
    keepServing(1s);
    const Tally before = tally;
    std::vector<double> times;
    int refused = 0;
    QElapsedTimer sinceStart;
    sinceStart.start();
    while (std::ssize(times) < kLearnerLogins &&
           sinceStart.elapsed() < std::chrono::milliseconds(kLoginsFor).count()) {
        QElapsedTimer clock;
        clock.start();
        const bool passed =
            service.fetch("loginChk", "mID=learner&mPW=" + kDigest).contains("<userIdx>");
        times.push_back(passed ? double(clock.nsecsElapsed()) / 1e9 : 15);
        refused += !passed;
        keepServing(100ms);
    }
    for (Guesser& guesser : guessers)
        guesser.stop();
    const double median = percentile(times, 0.5);
    const double slowest = percentile(times, 1);
    printRow(QString::asprintf("The learner's login while %d connections from %d addresses send "
                               "wrong passwords for %d fresh accounts",
                               kFloodConnections, kFloodAddresses, kFloodAccounts),
             QString::asprintf("median %.2f s, slowest %.2f s, %zu logins, %d refused (%d wrong "
                               "passwords answered meanwhile, %d of them told to wait)",
                               median, slowest, times.size(), refused,
                               tally.answered - before.answered,
                               tally.slowedDown - before.slowedDown),
             "median ≤ 1 s, slowest ≤ 3 s", refused == 0 && median <= 1 && slowest <= 3);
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
    measureUnreadAnswers();
}

} // namespace pelinor::bench
