#include "server/StreamingServer.h"

#include "ChildProcess.h"
#include "Failure.h"
#include "Files.h"
#include "server/Loopback.h"

#include <QDeadlineTimer>
#include <QDir>

#include <chrono>

using namespace std::chrono_literals;

namespace pelinor::service {
namespace {

constexpr auto kStartLimit = 20s;
constexpr auto kStartPoll = 5ms;
constexpr int kAttempts = 3;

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

} // namespace

StreamingServer::StreamingServer(const QString& movieFolder, const QString& workFolder,
                                 quint16 port)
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
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        port_ = listenOnLoopback(port, "the movies")->serverPort();
        if (launch())
            return;
    }
    throw Failure("nginx did not start. Is libnginx-mod-rtmp installed?\n" +
                  nginx_.readAllStandardError());
}

StreamingServer::~StreamingServer()
{
    nginx_.kill(); // It has nothing to save.
    nginx_.waitForFinished();
}

QString StreamingServer::url() const
{
    return QString("rtmp://127.0.0.1:%1/vod").arg(port_);
}

bool StreamingServer::launch()
{
    const QDir work(nginx_.workingDirectory());
    writeFile(work.filePath("nginx.conf"), QString(kConfig).arg(port_).toUtf8());
    QFile pidFile(work.filePath("nginx.pid"));
    pidFile.remove();
    startChild(nginx_, "nginx", {"-p", work.path(), "-c", "nginx.conf", "-e", "stderr"});

    // It writes the file once it holds the port.
    const QDeadlineTimer deadline(kStartLimit);
    while (!pidFile.exists()) {
        if (nginx_.waitForFinished(int(kStartPoll.count())))
            return false;
        if (deadline.hasExpired())
            throw Failure("nginx did not start in time");
    }
    return true;
}

} // namespace pelinor::service
