/*
 * Reads, writes and removes files on the lane that runs one job at a time, so a read requested
 * after a write finds its result.
 */
#include "runtime/device/Files.h"

#include "runtime/Runtime.h"
#include "runtime/core/Workers.h"

#include <QDir>
#include <QSaveFile>

namespace pelinor::files {

Handle read(Object& owner, const QString& path, std::function<void(std::optional<QByteArray>)> done)
{
    const auto work = [path] {
        QFile file(path);
        // An empty file gives an empty array; a missing or unreadable one gives nullopt.
        return file.exists() && file.open(QIODevice::ReadOnly) ? std::optional(file.readAll())
                                                               : std::nullopt;
    };
    return workers().run(owner, Workers::InOrder, work, std::move(done));
}

Handle write(Object& owner, const QString& path, const QByteArray& bytes,
             std::function<void(bool)> done)
{
    const auto work = [path, bytes] {
        // The bytes go to a temporary file that replaces the old one only on commit, so a failed
        // step leaves the old contents.
        QSaveFile file(path);
        return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) &&
               file.write(bytes) == bytes.size() && file.commit();
    };
    return workers().run(owner, Workers::InOrder, work, std::move(done));
}

Handle moveToTrash(Object& owner, const QString& path, std::function<void(bool)> done)
{
    const auto work = [path] {
        if (QFile::moveToTrash(path))
            return true;
        // Where trashing fails, the deletion is permanent.
        return QFileInfo(path).isDir() ? QDir(path).removeRecursively() : QFile::remove(path);
    };
    return workers().run(owner, Workers::InOrder, work, std::move(done));
}

} // namespace pelinor::files
