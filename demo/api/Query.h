// The parameters of a request. Asking for one that is missing or malformed throws a Refusal.
#pragma once

#include "store/Key.h"

#include <QUrlQuery>

#include <limits>

namespace pelinor::service {

class Query {
public:
    explicit Query(QUrlQuery query) : query_(std::move(query)) {}

    bool has(const char* name) const { return query_.hasQueryItem(name); }
    QString text(const char* name) const; // Empty when missing: the forms have their own words.
    int integer(const char* name, int min = 0, int max = std::numeric_limits<int>::max()) const;
    Key key(const char* name) const;
    double real(const char* name, double min, double max) const;
    bool flag(const char* name) const; // "Y" or "N"

    [[noreturn]] static void refuse(const char* name);
    // For a key that is malformed or belongs to nobody.
    [[noreturn]] static void refuseKey(const char* name);

private:
    QUrlQuery query_;
};

} // namespace pelinor::service
