// One request on its way through an endpoint. It turns the usual parameters into what they name,
// and throws a Refusal when that is unknown or still locked.
#pragma once

#include "api/Query.h"
#include "api/Reply.h"
#include "study/Study.h"

#include <QDir>

namespace pelinor::service {

// What the replies point to.
struct Site {
    QString serviceUrl;
    QString streamingUrl;
    QDir media;

    QString contentUrl() const { return serviceUrl + "/content"; }
};

class Call {
public:
    Call(Database& database, const Catalog& catalog, const Site& site, Query query, QDate today,
         Element reply)
        : database(database), catalog(catalog), site(site), query(std::move(query)), reply(reply),
          today_(today)
    {
    }

    Database& database;
    const Catalog& catalog;
    const Site& site;
    const Query query;
    Element reply;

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
};

} // namespace pelinor::service
