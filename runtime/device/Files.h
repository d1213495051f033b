// Disk work, done off the app's thread and strictly in the order asked. A write or removal that
// has been asked for always finishes; only its report goes with the owner.
#pragma once

#include "runtime/core/Object.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace pelinor::files {

Handle read(Object& owner, const QString& path,
            std::function<void(std::optional<QByteArray>)> done);
// Replaces the file atomically, and makes the folders above it.
Handle write(Object& owner, const QString& path, const QByteArray& bytes,
             std::function<void(bool succeeded)> done);
// Deletes the file or folder outright where the trash can't take it.
Handle moveToTrash(Object& owner, const QString& path, std::function<void(bool succeeded)> done);

} // namespace pelinor::files
