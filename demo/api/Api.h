// The table of endpoints. It runs each request in a transaction of its own and words the answer.
#pragma once

#include "api/Call.h"

#include <QUrl>

namespace pelinor::service {

struct Answer {
    int status = 200;
    QByteArray mimeType;
    QByteArray body;
};

class Api {
public:
    using Calendar = std::function<QDate()>;

    Api(Database& database, const Catalog& catalog, Site site, Calendar today);

    static QString pathOf(const QString& endpoint);

    // Nothing when the address names no endpoint.
    std::optional<Answer> answer(const QUrl& url);

private:
    Database& database_;
    const Catalog& catalog_;
    Site site_;
    Calendar today_;
};

} // namespace pelinor::service
