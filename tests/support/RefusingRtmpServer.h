// A streaming server on loopback that takes every connection and refuses every play with the
// error status it was given, as a busy or strict server does. It speaks just enough RTMP for that,
// from a thread of its own.
#pragma once

#include "support/LoopbackListener.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <thread>

namespace pelinor::harness {

class RefusingRtmpServer {
public:
    RefusingRtmpServer(QByteArray code, QByteArray description);

    QString url() const { return listener_.url("rtmp") + "/vod"; }
    // The plays refused so far.
    int refused() const { return refused_; }

private:
    void serve(const std::stop_token& stop);
    void answer(int connection, const std::stop_token& stop);

    const QByteArray code_;
    const QByteArray description_;
    const LoopbackListener listener_{"refusing streaming server"};
    std::atomic<int> refused_ = 0;
    // Last, so that it stops and is joined before the rest goes.
    std::jthread thread_{[this](const std::stop_token& stop) { serve(stop); }};
};

} // namespace pelinor::harness
