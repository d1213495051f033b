// The SQLite file behind the service. Values reach it only as bound parameters: a statement is a
// literal, never a built string. Any error is thrown as a Failure.
#pragma once

#include "store/Key.h"

#include <QSqlDatabase>
#include <QVariantList>

#include <functional>
#include <optional>
#include <vector>

namespace pelinor::service {

class Database {
public:
    using Row = QVariantList;

    explicit Database(const QString& path);
    Q_DISABLE_COPY_MOVE(Database)

    void run(const char* sql, const QVariantList& values = {});
    std::vector<Row> rows(const char* sql, const QVariantList& values = {});
    std::optional<Row> row(const char* sql, const QVariantList& values = {});

    // Keeps all that the work changed, or nothing of it when it throws.
    void transact(const std::function<void()>& work);

    // A random key for which the query finds nothing.
    Key unusedKey(const char* query);

private:
    void replaceGuessableKeys();

    // Qt keeps connections in a registry, which they may leave only when no handle is left.
    struct Registration {
        QString name;
        ~Registration() { QSqlDatabase::removeDatabase(name); }
    };

    Registration registration_;
    QSqlDatabase connection_;
};

} // namespace pelinor::service
