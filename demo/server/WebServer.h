// The service's HTTP side: the endpoints, the content files and the two sign-up pages.
#pragma once

#include "api/Api.h"
#include "server/Connection.h"

#include <QHttpServer>

namespace pelinor::service {

class WebServer {
public:
    struct Config {
        quint16 port = 0; // 0 picks a free one.
        QString streamingUrl;
        QString mediaFolder;
        Api::Calendar today = [] { return QDate::currentDate(); };
        ConnectionLimits limits;
    };

    WebServer(Database& database, const Catalog& catalog, const Config& config);

    QString url() const { return site_.serviceUrl; }

private:
    Answer answer(const QHttpServerRequest& request);

    QHttpServer server_;
    Site site_;
    Api api_;
};

} // namespace pelinor::service
