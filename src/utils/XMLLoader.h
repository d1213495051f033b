// The one door to the service. A request on the page channel (onLoad) or the action channel
// (onSend) abandons the reply still awaited on that channel. Requests that change something on the
// service are delivered all the same, one by one in the order made, and a read waits for them.
// A failure drops the awaited reply of both channels and raises the network dialog.
#pragma once

#include "runtime/core/Singleton.h"
#include "utils/Requests.h"

#include <deque>

namespace pelinor {

struct Reply {
    Id request;
    QByteArray text;
    Xml xml;
};

class XMLLoader : public Object, public Singleton<XMLLoader> {
public:
    static constexpr Event<Reply> LOAD_COMPLETE{"LOAD_COMPLETE"};
    static constexpr Event<Reply> SEND_COMPLETE{"SEND_COMPLETE"};
    // Sent once the network dialog is up.
    static constexpr Event<> ERROR{"ERROR"};
    // The network dialog was answered, and the current screen's data has been requested again.
    static constexpr Event<> RETRY{"RETRY"};

    using OnReply = std::function<void(const Xml& reply)>;

    // Without an id: the current screen's data.
    void onLoad(Id id = {});
    void onSend(Id id);
    void retry();

    // Hears the next reply to `id` on either channel, once, however many failures come first.
    // An owner that waits again for the same id replaces its earlier wait.
    Handle await(Object& owner, Id id, OnReply onReply);
    // onLoad() and await() in one.
    Handle load(Object& owner, Id id, OnReply onReply);
    // The same for a request that is not the screen's own, which the network dialog doesn't
    // repeat: it is sent again after each retry until it is answered.
    Handle loadUntilAnswered(Object& owner, Id id, OnReply onReply);

private:
    struct Channel {
        Event<Reply> completion;
        int awaited = 0; // The ticket of the request whose reply is wanted.
    };
    struct Errand {
        Request request;
        Channel* channel;
        int ticket;
    };

    void start(Id id, Channel& channel);
    void readLoginInfo();
    void reloadEndpoints();
    void sendNext();
    void complete(const Errand& errand, const std::optional<QByteArray>& body);
    void fail();

    Channel page_{LOAD_COMPLETE};
    Channel action_{SEND_COMPLETE};
    int lastTicket_ = 0;
    bool isHoldingBack_ = false;
    bool hasBadEndpoint_ = false; // The endpoint table gave no web address for a request.
    std::optional<Request> lastRequest_;
    std::deque<Errand> changes_;
    std::optional<Errand> read_;
    Handle changing_;
    Handle reading_;
};

inline XMLLoader& xmlLoader()
{
    return XMLLoader::getInstance();
}

// The reply's error message if it has a `returnStatus` that is not "PASS".
std::optional<QString> refusalIn(const Xml& reply);

} // namespace pelinor
