// HTTP GET, for http and https addresses only. The answer always comes in a later turn.
// A status of 400 or more, a broken connection, too long a silence or wait, or too large a body is
// a failure.
#pragma once

#include "runtime/core/Object.h"
#include "runtime/net/Limits.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QUrl>

#include <optional>

class QNetworkAccessManager;

namespace pelinor {

bool isWebAddress(const QString& address);

struct HttpOptions {
    qint64 sizeLimit = limits::kLargestReply;
    Duration deadline = limits::kLongestRequest;
    // `total` is -1 while it is not known.
    std::function<void(qint64 loaded, qint64 total)> onProgress;
    // The body so far, each time more of it has come.
    std::function<void(const QByteArray& received)> onReceived;
};

class Http {
public:
    using Body = std::optional<QByteArray>;

    Http();
    ~Http();

    Handle get(Object& owner, const QString& address, std::function<void(Body)> done,
               HttpOptions options = {});
    // A PNG or JPEG picture, decoded off the app's thread to fit within `largest` pixels; a null
    // image on failure (see pictures::decode). Those who ask for the same picture at the same size
    // while it is coming share one download and one decoding, and so one copy of its pixels.
    Handle getPicture(Object& owner, const QString& address, QSize largest,
                      std::function<void(QImage)> done);
    struct InFlight {
        QUrl url;
        qint64 received; // Of the body.
        quint64 ticket;  // What the request says as kTicketHeader under a stepped clock.
    };
    // Under a stepped clock every request says which one it is in this header, so that a stand-in
    // service can tell a request that the app still waits for from one that it has given up on.
    static constexpr char kTicketHeader[] = "Arrival-Ticket";
    std::vector<InFlight> inFlight() const;

private:
    class Transfer;
    class SharedPicture;

    std::unique_ptr<QNetworkAccessManager> network_;
    std::vector<std::weak_ptr<Transfer>> transfers_;
    QHash<QString, std::weak_ptr<SharedPicture>> pictures_; // Coming, by size and address.
};

} // namespace pelinor
