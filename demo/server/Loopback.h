// Listening on this computer only.
#pragma once

#include <QTcpServer>

#include <memory>

namespace pelinor::service {

// Port 0 picks a free one. Throws a Failure that names the port and what it was wanted for.
std::unique_ptr<QTcpServer> listenOnLoopback(quint16 port, const QString& purpose);
void listenOnLoopback(QTcpServer& server, quint16 port, const QString& purpose);

} // namespace pelinor::service
