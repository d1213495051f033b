// A private nginx that streams the movies of one folder over RTMP, on loopback, for as long as
// this object lives. The folder's file a/b.mp4 is the stream "/mp4:/a/b.mp4".
#pragma once

#include <QProcess>

namespace pelinor::service {

class StreamingServer {
public:
    // Returns once nginx listens, or throws a Failure. nginx keeps its own few files in the work
    // folder. Port 0 picks a free one.
    StreamingServer(const QString& movieFolder, const QString& workFolder, quint16 port = 0);
    ~StreamingServer();

    QString url() const;

private:
    bool launch();

    QProcess nginx_;
    quint16 port_ = 0;
};

} // namespace pelinor::service
