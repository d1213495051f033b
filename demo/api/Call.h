// One request on its way through an endpoint. It turns the usual parameters into what they name,
// and throws a Refusal when that is unknown or still locked.
#pragma once

#include "api/Hasher.h"
#include "api/LoginThrottle.h"
#include "api/Query.h"
#include "api/Refusal.h"
#include "api/Reply.h"
#include "api/SignUps.h"
#include "study/Study.h"

#include <QDir>
#include <QHostAddress>

namespace pelinor::service {

// What the replies point to.
struct Site {
    QString serviceUrl;
    QString streamingUrl;
    QDir media;
    bool isAuthoring = false;

    QString contentUrl() const { return serviceUrl + "/content"; }
};

class Call {
public:
    // What an endpoint leaves to do once a password's digest is hashed, away from this thread. It
    // runs in a call of its own, on the same query.
    struct Hashing {
        QByteArray digest;
        QByteArray salt;
        std::function<void(Call&, const QByteArray& hash)> then;
        // Logins, at which a learner waits, go before sign-ups, which cost nothing but hashes, and
        // a learner at an address of its own before them all.
        Hasher::Rank rank = Hasher::Rank::SignUp;
        // Whom the hash is for, so that each takes its turn within the rank: the ID of a login.
        QString whose;
        // The refusal when the queue is full, given how long it takes to clear.
        std::function<Refusal(std::chrono::steady_clock::duration wait)> whenBusy;
    };

    Call(Database& database, const Catalog& catalog, const Site& site, LoginThrottle& logins,
         SignUps& signUps, Query query, QHostAddress client, QDate today, Element reply)
        : database(database), catalog(catalog), site(site), logins(logins), signUps(signUps),
          query(std::move(query)), client(std::move(client)), reply(reply), today_(today)
    {
    }

    Database& database;
    const Catalog& catalog;
    const Site& site;
    LoginThrottle& logins;
    SignUps& signUps;
    const Query query;
    const QHostAddress client; // Where the request came from.
    Element reply;

    // The reply waits for `then`.
    void afterHashing(Hashing hashing) { hashing_ = std::move(hashing); }
    std::optional<Hashing> takeHashing() { return std::exchange(hashing_, std::nullopt); }

    Learner learner() const;                 // pIdx
    Study study() const;                     // pIdx
    Study study(const Record& record) const; // Of the learner whose record it is.
    const Word& word() const;                // vocaIdx
    const Course& course() const;            // courseIdx
    const Course& openCourse(const Study& study) const;
    const Day& openWordDay(const Study& study) const; // courseIdx and dayOrder
    const Day& openBossDay(const Study& study) const;
    Record episodeRecord() const; // logCellSubIdx
    Record bossRecord() const;

private:
    const Day& openDay(const Study& study, bool boss) const;
    Record record(bool boss) const;

    QDate today_;
    std::optional<Hashing> hashing_;
};

} // namespace pelinor::service
