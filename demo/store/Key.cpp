/*
 * Draws random keys, never zero, and parses them from unsigned decimal text.
 */
#include "store/Key.h"

#include <QRandomGenerator>

namespace pelinor::service {

Key Key::random()
{
    for (;;) {
        if (const auto value = qint64(QRandomGenerator::system()->generate64()); value != 0)
            return {value};
    }
}

std::optional<Key> Key::fromText(const QString& text)
{
    bool isNumber = false;
    const quint64 value = text.toULongLong(&isNumber);
    // Comparing with the reprinted number lets one spelling through per key: "007" parses as 7 but
    // is refused.
    if (!isNumber || value == 0 || text != QString::number(value))
        return std::nullopt;
    return Key{qint64(value)};
}

} // namespace pelinor::service
