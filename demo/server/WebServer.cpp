#include "server/WebServer.h"

#include "server/Connection.h"
#include "server/Loopback.h"

#include <QFileInfo>
#include <QHttpServerRequest>

namespace pelinor::service {
namespace {

const Answer kNotFound{404, "text/plain", "Not found\n"};
const Answer kOnlyGet{405, "text/plain", "Only GET is served\n"};

// Files of any other kind, such as the media folder's stamp, are not for the app.
const QHash<QString, QByteArray> kMimeTypes{
    {"png", "image/png"}, {"mp3", "audio/mpeg"},
    {"mp4", "video/mp4"}, {"html", "text/html; charset=utf-8"},
    {"css", "text/css"},
};

// Both paths are resolved first, so that neither ".." nor a link leads out of the folder.
Answer serveFile(const QDir& folder, const QString& path)
{
    const QFileInfo info(folder.path() + '/' + path);
    QFile file(info.canonicalFilePath());
    const QString root = folder.canonicalPath();
    if (path.contains(QChar::Null) || root.isEmpty() || !file.fileName().startsWith(root + '/') ||
        !kMimeTypes.contains(info.suffix()) || !file.open(QIODevice::ReadOnly))
        return kNotFound;
    return {200, kMimeTypes[info.suffix()], file.readAll()};
}

QString listen(QHttpServer& server, const WebServer::Config& config)
{
    auto listener = std::make_unique<Listener>(config.limits);
    listenOnLoopback(*listener, config.port, "the service");
    const QString url = QString("http://127.0.0.1:%1").arg(listener->serverPort());
    server.bind(listener.release());
    return url;
}

} // namespace

WebServer::WebServer(Database& database, const Catalog& catalog, const Config& config)
    : site_{listen(server_, config), config.streamingUrl, config.mediaFolder, config.isAuthoring},
      api_(database, catalog, site_, config.today, config.clock, config.hashing, config.signUps)
{
    // With no routes of its own, Qt hands every request to this handler. The connection, not the
    // responder, writes the answer, since it alone knows whether the client asked to close.
    server_.setMissingHandler(
        [this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
            answer(request, Connection::of(*responder.socket())->await());
        });
}

void WebServer::answer(const QHttpServerRequest& request, const Connection::Answerer& reply)
{
    const QString path = request.url().path();
    const QString top = path.section('/', 1, 1);
    if (request.method() != QHttpServerRequest::Method::Get)
        reply(kOnlyGet);
    else if (top == "content")
        reply(serveFile(site_.media, path.section('/', 2)));
    else if (top == "pages")
        reply(serveFile(QDir(":/data/pages"), path.section('/', 2)));
    else if (!api_.answer(request.url(), request.remoteAddress(), reply))
        reply(kNotFound);
}

} // namespace pelinor::service
