// The one door to the service: it builds each request from the table in Requests.cpp, sends it and
// hands the reply to every listener.
//
// The rule. A read (onLoad) abandons the read still awaited, whose reply then never comes. A
// failure drops the read still awaited, raises the network dialog and then sends ERROR. The
// dialog's retry asks for the current screen's data again, whichever request had failed; a screen
// that has no request of its own repeats the last one built.
//
// Where it departs from the rule, and why:
// - Changes, whether sent or loaded, are never cut off. They go out one by one in the order made,
//   each is answered, and a read waits for them, so that it shows what they changed. A reset made
//   on the service is thus always finished on the device.
// - What the retry sends again, once, when a failure has lost it (isSentAgainAtRetry() lists it):
//   the reports of what the learner did, and the requests whose screens show what the retry brings.
// - The marks (mark()): a settings change, a word's scrap star or its move between my word lists,
//   which the screen shows as made at once and does not take back for what the retry brings. A
//   failure that loses one has it sent again at the retry, once, as the learner last chose for its
//   subject, since that is what the screen shows; a later mark that got through is not undone.
// - A reply that is not well-formed XML is a failure wherever XML is needed.
// - After a failure at an address that the endpoint table could not give, the retry reads the
//   table again first: with the same table it could never succeed.
// - A request sent again, by the retry or as the last one built, asks what it asked before, at the
//   address that the endpoint table gives now, with one set of suffixes drawn anew.
#pragma once

#include "runtime/core/Singleton.h"
#include "utils/Requests.h"

#include <deque>
#include <map>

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

    using OnReply = std::function<void(const Xml& reply)>;

    // Without an id: the current screen's data.
    void onLoad(Id id = {});
    void onSend(Id id);
    // A change that its screen shows as made at once: a failure that loses it has the retry send
    // the latest mark of the same subject (a word, say) again. Its reply comes as SEND_COMPLETE.
    void mark(Id id, const QString& subject);
    // The network dialog's answer.
    void retry();

    // Hears the next reply to `id` on either channel, once, however many failures come first.
    // An owner that waits again for the same id replaces its earlier wait.
    Handle await(Object& owner, Id id, OnReply onReply);
    // onLoad() and await() in one.
    Handle load(Object& owner, Id id, OnReply onReply);

private:
    struct Errand {
        Request request;
        Event<Reply> completion;
        std::optional<QString> mark; // What it marks, for a mark.
    };

    void request(Id id, Event<Reply> completion);
    void start(const Errand& errand);
    void sendNext();
    Handle send(const Errand& errand);
    void complete(const Errand& errand, const std::optional<QByteArray>& body);
    void fail(const Errand& failed);
    void oweIfSentAgain(const Errand& lost);
    void forgetMarkTaken(const Errand& taken);
    void readEndpointsAgain();

    std::deque<Errand> changes_; // The first is under way while `changing_` is active.
    std::optional<Errand> read_; // Under way while `reading_` is active, else waiting for changes.
    Handle changing_;
    Handle reading_;
    std::optional<Request> lastRequest_;
    std::vector<Errand> owed_; // Lost to a failure, and to be sent again at the retry.
    std::map<QString, Request> latestMarks_; // Of each subject not yet known to be taken.
    bool hasBadAddress_ = false;
};

inline XMLLoader& xmlLoader()
{
    return XMLLoader::getInstance();
}

// The reply's error message if it has a `returnStatus` that is not "PASS".
std::optional<QString> refusalIn(const Xml& reply);

} // namespace pelinor
