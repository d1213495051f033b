/*
 * Reads and writes whole files, turning a failed open, write, commit or mkpath into a Failure that
 * names the path.
 */
#include "Files.h"

#include "Failure.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace pelinor::service {

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure(QString("cannot read %1: %2").arg(path, file.errorString()));
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& contents)
{
    makeFolder(QFileInfo(path).path());
    // QSaveFile writes to a temporary file that commit() renames, so a throw before then leaves
    // the old contents in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) < 0 || !file.commit())
        throw Failure(QString("cannot write %1: %2").arg(path, file.errorString()));
}

void makeFolder(const QString& path)
{
    if (!QDir().mkpath(path))
        throw Failure("cannot make the folder " + path);
}

} // namespace pelinor::service
