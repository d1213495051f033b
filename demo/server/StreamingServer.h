// A private nginx that streams the movies of one folder over RTMP, on loopback, for as long as
// this object lives. The folder's file a/b.mp4 is the stream "/mp4:/a/b.mp4". Should nginx stop,
// it is started again on the same port, after a pause that grows while it keeps failing.
#pragma once

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QTimer>

#include <chrono>

namespace pelinor::service {

class StreamingServer {
public:
    // Returns once nginx listens, or throws a Failure. nginx keeps its own few files in the work
    // folder. Port 0 picks a free one.
    StreamingServer(const QString& movieFolder, const QString& workFolder, quint16 port = 0);
    ~StreamingServer();

    QString url() const;

private:
    void start();
    bool isListening() const;
    void restartLater(const QString& why);
    void restart();

    QProcess nginx_;
    quint16 port_ = 0;
    QElapsedTimer running_; // Since nginx last began to listen.
    QTimer restart_;
    QTimer watch_; // While nginx starts again.
    QDeadlineTimer startLimit_;
    std::chrono::milliseconds pause_;
};

} // namespace pelinor::service
