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
        bool isAuthoring = false; // Serves the cue editor's save too.
        Api::Calendar today = [] { return QDate::currentDate(); };
        LoginThrottle::Clock clock = [] { return std::chrono::steady_clock::now(); };
        ConnectionLimits limits;
        HashingLimits hashing;
        SignUpLimits signUps;
    };

    WebServer(Database& database, const Catalog& catalog, const Config& config);

    QString url() const { return site_.serviceUrl; }

private:
    void answer(const QHttpServerRequest& request, const Connection::Answerer& reply);

    QHttpServer server_;
    Site site_;
    Api api_;
};

} // namespace pelinor::service
