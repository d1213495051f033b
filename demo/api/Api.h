// The table of endpoints. It runs each request in a transaction of its own and words the answer.
#pragma once

#include "api/Call.h"
#include "api/Hasher.h"
#include "api/KeyGuesses.h"
#include "api/Refusal.h"

#include <QHostAddress>
#include <QObject>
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
        LoginThrottle::Clock clock, const HashingLimits& hashing = {},
        const SignUpLimits& signUps = {});

    static QString pathOf(const QString& endpoint);

    // False when the address names no endpoint. A login or a sign-up is answered later, and so is
    // a client that seems to guess keys.
    bool answer(const QUrl& url, const QHostAddress& client, const Answerer& reply);

private:
    struct Asked {
        const Endpoint& endpoint;
        Query query;
        QHostAddress client;
        Answerer reply;
    };

    void run(const Asked& asked, const std::function<void(Call&)>& step);
    void refuse(const Asked& asked, const Refusal& refusal);

    Database& database_;
    const Catalog& catalog_;
    Site site_;
    Calendar today_;
    LoginThrottle logins_;
    SignUps signUps_;
    KeyGuesses guesses_;
    QObject waits_; // The timers of refusals that wait.
    Hasher hasher_; // Last, so that no hash comes back to the rest once it is gone.
};

} // namespace pelinor::service
