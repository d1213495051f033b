// What names a learner or a study record to the app. The protocol has no other credential, so a
// key is 64 random bits from the system's cryptographic source. SQLite keeps it as its signed
// integer; the app is given it as unsigned decimal text, which it never reads as a number.
#pragma once

#include <QHashFunctions>
#include <QString>
#include <QVariant>

#include <optional>

namespace pelinor::service {

struct Key {
    qint64 value = 0;

    static Key random();
    // Nothing for text that is not a key's.
    static std::optional<Key> fromText(const QString& text);
    static Key fromColumn(const QVariant& column) { return {column.toLongLong()}; }

    QString text() const { return QString::number(quint64(value)); }
    operator QVariant() const { return value; }
    bool operator==(const Key&) const = default;
};

inline size_t qHash(Key key, size_t seed = 0)
{
    return ::qHash(key.value, seed);
}

} // namespace pelinor::service
