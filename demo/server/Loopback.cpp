/*
 * Opens a TCP server on the loopback address, either a new one or the caller's, and turns a
 * refusal into an exception.
 */
#include "server/Loopback.h"

#include "Failure.h"

namespace pelinor::service {

std::unique_ptr<QTcpServer> listenOnLoopback(quint16 port, const QString& purpose)
{
    auto server = std::make_unique<QTcpServer>();
    listenOnLoopback(*server, port, purpose);
    return server;
}

void listenOnLoopback(QTcpServer& server, quint16 port, const QString& purpose)
{
    if (server.listen(QHostAddress::LocalHost, port))
        return;
    const QString reason = server.serverError() == QAbstractSocket::AddressInUseError
                               ? "it is already in use. Is Pelinor running already?"
                               : server.errorString();
    // The last two go in together, so that a percent sign and digit within the purpose are not
    // taken for a placeholder.
    throw Failure(QString("cannot use port %1 for %2: %3").arg(port).arg(purpose, reason));
}

} // namespace pelinor::service
