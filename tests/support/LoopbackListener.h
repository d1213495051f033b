// A listening socket on loopback, on a free port, for the test servers that serve plain sockets
// from a thread of their own.
#pragma once

#include <QString>

#include <chrono>

namespace pelinor::harness {

class LoopbackListener {
public:
    // Throws, naming `server`, when it cannot listen.
    explicit LoopbackListener(const char* server);
    ~LoopbackListener();
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;

    quint16 port() const { return port_; }
    // As "http://127.0.0.1:port".
    QString url(const QString& scheme) const
    {
        return QString("%1://127.0.0.1:%2").arg(scheme).arg(port_);
    }
    // A connection that came within the wait, or -1, so that the caller can look for its stop.
    int accept(std::chrono::milliseconds wait) const;

private:
    int socket_ = -1;
    quint16 port_ = 0;
};

} // namespace pelinor::harness
