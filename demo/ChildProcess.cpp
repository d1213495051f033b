#include "ChildProcess.h"

#include "Failure.h"

#include <QStandardPaths>

#include <csignal>
#include <cstdlib>
#include <sys/prctl.h>
#include <unistd.h>

namespace pelinor::service {

void startChild(QProcess& process, const QString& program, const QStringList& arguments)
{
    QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty()) // Debian keeps servers off an ordinary user's PATH.
        path = QStandardPaths::findExecutable(program, {"/usr/sbin"});
    if (path.isEmpty())
        throw Failure(program + " is not installed");

    process.setChildProcessModifier([parent = getpid()] {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent) // It died before we asked to be told.
            _exit(EXIT_FAILURE);
    });
    process.start(path, arguments);
    if (!process.waitForStarted())
        throw Failure(QString("cannot start %1: %2").arg(program, process.errorString()));
}

} // namespace pelinor::service
