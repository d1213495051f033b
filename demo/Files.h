// Whole-file reading and writing that throws a Failure naming the file.
#pragma once

#include <QByteArray>
#include <QString>

namespace pelinor::service {

QByteArray readFile(const QString& path);

// Makes the folders on the way; the file appears whole or not at all.
void writeFile(const QString& path, const QByteArray& contents);

void makeFolder(const QString& path);

} // namespace pelinor::service
