#include "server/StreamingServer.h"

#include "ChildProcess.h"
#include "Failure.h"
#include "Files.h"
#include "server/Loopback.h"

#include <QDeadlineTimer>
#include <QDir>

using namespace std::chrono_literals;

namespace pelinor::service {
namespace {

constexpr auto kStartLimit = 20s;
constexpr auto kStartPoll = 5ms;
constexpr int kAttempts = 3;
// After a stop, the first pause before nginx is started again; it doubles with each failure that
// follows within a short run, up to the longest.
constexpr std::chrono::milliseconds kFirstPause = 1s;
constexpr std::chrono::milliseconds kLongestPause = 60s;
constexpr auto kSteadyRun = 60s;

// Without a master there is one process, so killing it leaves no worker behind, and it never
// changes to a user who cannot read the movies.
constexpr auto kConfig = R"(load_module /usr/lib/nginx/modules/ngx_rtmp_module.so;
daemon off;
master_process off;
pid nginx.pid;
error_log nginx.log crit;
events {}
rtmp {
    access_log off;
    server {
        listen 127.0.0.1:%1;
        application vod { play streams; }
    }
}
)";

QString howItEnded(const QProcess& process)
{
    if (process.exitStatus() == QProcess::CrashExit)
        return "was killed";
    return QString("exited with status %1").arg(process.exitCode());
}

} // namespace

StreamingServer::StreamingServer(const QString& movieFolder, const QString& workFolder,
                                 quint16 port)
    : pause_(kFirstPause)
{
    // nginx takes the whole stream name as a path, "mp4:" included.
    const QDir work(QDir(workFolder).absolutePath());
    const QString link = work.filePath("streams/mp4:");
    makeFolder(work.filePath("streams"));
    QFile::remove(link);
    if (!QFile::link(QDir(movieFolder).absolutePath(), link))
        throw Failure("cannot make the link " + link);
    nginx_.setWorkingDirectory(work.path());

    // nginx cannot be handed a socket, so someone may take the port between our look and its own.
    for (int attempt = 0; attempt < kAttempts && !isListening(); ++attempt) {
        port_ = listenOnLoopback(port, "the movies")->serverPort();
        start();
        const QDeadlineTimer deadline(kStartLimit);
        while (!isListening() && !nginx_.waitForFinished(int(kStartPoll.count()))) {
            if (deadline.hasExpired())
                throw Failure("nginx did not start in time");
        }
    }
    if (!isListening())
        throw Failure("nginx did not start. Is libnginx-mod-rtmp installed?\n" +
                      nginx_.readAllStandardError());
    running_.start();

    // Starting again, it is not waited for, since the service goes on answering meanwhile.
    restart_.setSingleShot(true);
    QObject::connect(&restart_, &QTimer::timeout, [this] { restart(); });
    watch_.setInterval(kStartPoll * 2);
    QObject::connect(&watch_, &QTimer::timeout, [this] {
        if (isListening()) {
            watch_.stop();
            running_.start();
            qWarning("nginx streams the movies again, on port %u", unsigned(port_));
        } else if (startLimit_.hasExpired())
            nginx_.kill(); // And is reported as not started.
    });
    QObject::connect(&nginx_, &QProcess::finished, &restart_, [this] {
        if (watch_.isActive()) {
            watch_.stop();
            const QString said =
                QString(nginx_.readAllStandardError()).trimmed().section('\n', 0, 0);
            restartLater("did not start" + (said.isEmpty() ? QString() : ": " + said));
            return;
        }
        if (running_.elapsed() >= std::chrono::milliseconds(kSteadyRun).count())
            pause_ = kFirstPause;
        restartLater(howItEnded(nginx_));
    });
}

StreamingServer::~StreamingServer()
{
    restart_.stop();
    watch_.stop();
    QObject::disconnect(&nginx_, nullptr, nullptr, nullptr);
    nginx_.kill(); // It has nothing to save.
    nginx_.waitForFinished();
}

QString StreamingServer::url() const
{
    return QString("rtmp://127.0.0.1:%1/vod").arg(port_);
}

void StreamingServer::start()
{
    const QDir work(nginx_.workingDirectory());
    writeFile(work.filePath("nginx.conf"), QString(kConfig).arg(port_).toUtf8());
    QFile::remove(work.filePath("nginx.pid"));
    startChild(nginx_, "nginx", {"-p", work.path(), "-c", "nginx.conf", "-e", "stderr"});
}

// It writes the file once it holds the port.
bool StreamingServer::isListening() const
{
    return nginx_.state() == QProcess::Running &&
           QFile::exists(QDir(nginx_.workingDirectory()).filePath("nginx.pid"));
}

void StreamingServer::restartLater(const QString& why)
{
    qWarning("nginx, which streams the movies, %s; starting it again in %lld s", qPrintable(why),
             qlonglong(std::chrono::duration_cast<std::chrono::seconds>(pause_).count()));
    restart_.start(pause_);
    pause_ = std::min(pause_ * 2, kLongestPause);
}

// While it fails, the service goes on without movies.
void StreamingServer::restart()
{
    try {
        start();
    } catch (const Failure& failure) { // It can no longer be found, or run.
        restartLater(QString("did not start: ") + failure.what());
        return;
    }
    startLimit_ = QDeadlineTimer(kStartLimit);
    watch_.start();
}

} // namespace pelinor::service
