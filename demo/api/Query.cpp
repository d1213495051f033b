/*
 * Turns the text of request parameters into checked values: each typed getter reads through text()
 * and leaves by refuse() or refuseKey() when the value does not fit.
 */
#include "api/Query.h"

#include "api/Refusal.h"

namespace pelinor::service {

QString Query::text(const char* name) const
{
    return query_.queryItemValue(name, QUrl::FullyDecoded);
}

int Query::integer(const char* name, int min, int max) const
{
    // toInt gives 0 when it fails, so without this flag a missing parameter would pass as 0
    // wherever the minimum allows it.
    bool isNumber = false;
    const int value = text(name).toInt(&isNumber);
    if (!isNumber || value < min || value > max)
        refuse(name);
    return value;
}

Key Query::key(const char* name) const
{
    const auto key = Key::fromText(text(name));
    if (!key)
        refuseKey(name);
    return *key;
}

double Query::real(const char* name, double min, double max) const
{
    bool isNumber = false;
    const double value = text(name).toDouble(&isNumber);
    if (!isNumber || !(value >= min && value <= max)) // Written so that NaN fails.
        refuse(name);
    return value;
}

bool Query::flag(const char* name) const
{
    const QString value = text(name);
    // Missing, empty and lower-case values are refused rather than read as no.
    if (value != "Y" && value != "N")
        refuse(name);
    return value == "Y";
}

void Query::refuse(const char* name)
{
    throw Refusal{QString("잘못된 요청입니다. (%1)").arg(name)};
}

void Query::refuseKey(const char* name)
{
    throw Refusal{QString("잘못된 요청입니다. (%1)").arg(name), Refusal::Shown::Nowhere, true};
}

} // namespace pelinor::service
