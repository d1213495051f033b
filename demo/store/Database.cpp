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
    replaceGuessableKeys();
}

// An older version named learners and study records by nine-digit numbers, which a client can
// find by trying them. Each such key gets a random one in its place; a learner is given the new
// one at the next login, and an episode still open under an old one fails like a lost connection.
void Database::replaceGuessableKeys()
{
    constexpr const char* kLearnerColumns[] = {
        "UPDATE learners SET id = ?1 WHERE id = ?2",
        "UPDATE cells SET learner = ?1 WHERE learner = ?2",
        "UPDATE records SET learner = ?1 WHERE learner = ?2",
        "UPDATE listed_words SET learner = ?1 WHERE learner = ?2",
        "UPDATE studied_words SET learner = ?1 WHERE learner = ?2",
        "UPDATE course_dates SET learner = ?1 WHERE learner = ?2",
        "UPDATE known_clients SET learner = ?1 WHERE learner = ?2",
        "UPDATE login_streaks SET learner = ?1 WHERE learner = ?2",
    };
    const auto learners = rows("SELECT id FROM learners WHERE id BETWEEN 1 AND 999999999");
    const auto records = rows("SELECT id FROM records WHERE id BETWEEN 1 AND 999999999");
    if (learners.empty() && records.empty())
        return;
    transact([&] {
        // The learner's rows point at it, and are moved one table at a time.
        run("PRAGMA defer_foreign_keys = ON");
        for (const Row& learner : learners) {
            const Key key = unusedKey("SELECT 1 FROM learners WHERE id = ?");
            for (const char* update : kLearnerColumns)
                run(update, {key, learner[0]});
        }
        for (const Row& record : records) {
            run("UPDATE records SET id = ? WHERE id = ?",
                {unusedKey("SELECT 1 FROM records WHERE id = ?"), record[0]});
        }
    });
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
