// The table of endpoints. It runs each request in a transaction of its own and words the answer.
#pragma once

#include "api/Call.h"
#include "api/Hasher.h"

#include <QUrl>

namespace pelinor::service {

struct Answer {
    int status = 200;
    QByteArray mimeType;
    QByteArray body;
};

struct Endpoint;

class Api {
public:
    using Calendar = std::function<QDate()>;
    using Answerer = std::function<void(const Answer&)>;

    Api(Database& database, const Catalog& catalog, Site site, Calendar today,
        LoginThrottle::Clock clock);

    static QString pathOf(const QString& endpoint);

    // False when the address names no endpoint. A login or a sign-up is answered later.
    bool answer(const QUrl& url, const Answerer& reply);

private:
    void run(const Endpoint& endpoint, const Query& query, const Answerer& reply,
             const std::function<void(Call&)>& step);

    Database& database_;
    const Catalog& catalog_;
    Site site_;
    Calendar today_;
    LoginThrottle logins_;
    Hasher hasher_; // Last, so that no hash comes back to the rest once it is gone.
};

} // namespace pelinor::service
