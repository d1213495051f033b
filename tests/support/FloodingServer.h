// A server on loopback that answers every request with a body far larger than the app takes. It
// sends from a thread of its own as fast as the connection takes the bytes, as a server elsewhere
// would. It keeps the connection's buffers small, so that what it counts as sent is close to what
// the app has read.
#pragma once

#include "support/LoopbackListener.h"

#include <QByteArrayView>
#include <QString>

#include <atomic>
#include <thread>

namespace pelinor::harness {

class FloodingServer {
public:
    enum Framing {
        // Its length is announced in the head, and the body follows only after a pause, or never
        // if the app closes the connection meanwhile.
        Announced,
        // Chunked, without a length, from the start.
        Unannounced,
    };
    static constexpr qint64 kBodySize = qint64(1) << 30;
    static constexpr auto kPauseAfterHead = std::chrono::seconds(5);

    explicit FloodingServer(Framing framing) : framing_(framing) {}

    QString url() const { return listener_.url("http"); }
    // Handles the app's events until the app has closed the connection of the last request (or
    // the whole body has gone), and then tells how many bytes of the body had gone into it.
    qint64 sentBeforeClose();

private:
    void serve(const std::stop_token& stop);
    void answer(int connection, const std::stop_token& stop);
    bool sendAll(int connection, QByteArrayView bytes, bool isBody, const std::stop_token& stop);

    const Framing framing_;
    const LoopbackListener listener_{"flooding server"};
    std::atomic<qint64> sent_ = 0;
    std::atomic<bool> isOpen_ = false;
    std::atomic<int> served_ = 0;
    // Last, so that it stops and is joined before the rest goes.
    std::jthread thread_{[this](const std::stop_token& stop) { serve(stop); }};
};

} // namespace pelinor::harness
