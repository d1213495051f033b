#include "store/Database.h"

#include "Failure.h"
#include "Files.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

namespace pelinor::service {

Database::Database(const QString& path)
    : registration_{QUuid::createUuid().toString()},
      connection_(QSqlDatabase::addDatabase("QSQLITE", registration_.name))
{
    connection_.setDatabaseName(path);
    if (!connection_.open())
        throw Failure(QString("cannot open %1: %2").arg(path, connection_.lastError().text()));
    run("PRAGMA foreign_keys = ON");
    run("PRAGMA journal_mode = WAL");
    run("PRAGMA synchronous = NORMAL");
    // The driver takes one statement at a time.
    for (const QByteArray& statement : readFile(":/data/schema.sql").split(';')) {
        if (!statement.trimmed().isEmpty())
            run(statement.constData());
    }
}

void Database::run(const char* sql, const QVariantList& values)
{
    rows(sql, values);
}

std::vector<Database::Row> Database::rows(const char* sql, const QVariantList& values)
{
    QSqlQuery query(connection_);
    query.setForwardOnly(true);
    const bool prepared = query.prepare(sql);
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!prepared || !query.exec())
        throw Failure("database: " + query.lastError().text());

    std::vector<Row> found;
    const int columns = query.record().count();
    while (query.next()) {
        Row& row = found.emplace_back();
        for (int column = 0; column < columns; ++column)
            row.append(query.value(column));
    }
    return found;
}

std::optional<Database::Row> Database::row(const char* sql, const QVariantList& values)
{
    const auto found = rows(sql, values);
    return found.empty() ? std::nullopt : std::optional(found.front());
}

void Database::transact(const std::function<void()>& work)
{
    run("BEGIN");
    try {
        work();
        run("COMMIT");
    } catch (...) {
        connection_.rollback();
        throw;
    }
}

Key Database::unusedKey(const char* query)
{
    for (;;) {
        if (const Key key = Key::random(); !row(query, {key}))
            return key;
    }
}

} // namespace pelinor::service
