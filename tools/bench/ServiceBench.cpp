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

// Any well-formed digest will do.
const QByteArray kDigest = QByteArray(32, 'p').toBase64().toPercentEncoding();
const QByteArray kWrongDigest = QByteArray(32, 'q').toBase64().toPercentEncoding();
const QByteArray kTooMany = "잠시 후";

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

QString guessedLogin(int account)
{
    return QString("guess%1").arg(account, 3, 10, QChar('0'));
}

void signUpGuessedAccounts(Service& service)
{
    int left = kGuessedAccounts;
    QEventLoop loop;
    for (int account = 0; account < kGuessedAccounts; ++account) {
        QNetworkReply* reply =
            service.ask(service.network, "userJoin", signUpQuery(guessedLogin(account)));
        QObject::connect(reply, &QNetworkReply::finished, &loop, [&, reply] {
            reply->deleteLater();
            if (--left == 0)
                loop.quit();
        });
    }
    loop.exec();
}

// Sends wrong passwords one after another, each for the next of the guessed accounts and from an
// address of the loopback that no guess came from before, as a guesser spread over many would, so
// that each is hashed.
class Guesser {
public:
    Guesser(Service& service, int& next, int& answered, int& slowedDown)
        : service_(QUrl(service.url)), next_(next), answered_(answered), slowedDown_(slowedDown)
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
            "GET /xmlPelinor/loginChk.php?mID=" + guessedLogin(nth % kGuessedAccounts).toUtf8() +
            "&mPW=" + kWrongDigest + " HTTP/1.1\r\nConnection: close\r\n\r\n";
        auto* socket = new QTcpSocket(&sockets_);
        if (!socket->bind(QHostAddress(quint32(0x7f010001 + nth)))) // 127.1.0.1 and on.
            qFatal("Could not send from a loopback address: %s", qPrintable(socket->errorString()));
        QObject::connect(socket, &QTcpSocket::connected, socket,
                         [socket, request] { socket->write(request); });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, socket] {
            socket->deleteLater();
            const QByteArray answer = socket->readAll();
            if (!answer.contains("<returnStatus>FAIL"))
                qFatal("A guess was answered with: %s", answer.constData());
            ++answered_;
            slowedDown_ += answer.contains(kTooMany);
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
    int& next_;
    int& answered_;
    int& slowedDown_;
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

void measureLoginFlood(Service& service)
{
    service.fetch("userJoin", signUpQuery("learner"));
    const QByteArray login = service.fetch("loginChk", "mID=learner&mPW=" + kDigest);
    const QString learner = QString(login.mid(login.indexOf("<userIdx>") + 9)).section('<', 0, 0);
    signUpGuessedAccounts(service);

    const double alone = courseListTime(service, learner);
    int next = 0;
    int answered = 0;
    int slowedDown = 0;
    std::deque<Guesser> guessers;
    for (int each = 0; each < kGuessers; ++each)
        guessers.emplace_back(service, next, answered, slowedDown);
    keepServing(500ms);
    const int answeredBefore = answered;
    const double flooded = courseListTime(service, learner);
    const int hashed = answered - answeredBefore;
    for (Guesser& guesser : guessers)
        guesser.stop();
    printRow(
        "The course list while 20 clients send wrong passwords, median",
        QString::asprintf("%.2f ms, alone %.2f ms: %.2f× (%d wrong passwords judged meanwhile, "
                          "%d of all slowed down)",
                          flooded, alone, flooded / alone, hashed, slowedDown),
        "≤ 1.5×", flooded <= 1.5 * alone);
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
}

} // namespace pelinor::bench
