// Starts the programs that the service leans on, so that none of them can outlive it.
#pragma once

#include <QProcess>

namespace pelinor::service {

// The kernel kills the child when the calling thread ends, however that comes about.
// Throws a Failure when the program is not installed or does not start.
void startChild(QProcess& process, const QString& program, const QStringList& arguments);

} // namespace pelinor::service
