// The table of every request that the app can make of the service.
#pragma once

#include "common/Data.h"

#include <optional>

namespace pelinor {

struct Request {
    enum Kind {
        Read,   // Its reply must be XML.
        Submit, // Its sender copes with any reply.
        Change, // Changes something on the service, and so is never cut off.
        Report  // A change whose reply must be XML.
    };

    bool changesService() const { return kind == Change || kind == Report; }
    bool needsXml() const { return kind == Read || kind == Report; }
    // Without the suffixes, which each sending draws anew.
    QString address() const;

    Id id;
    Kind kind;
    QString base;  // From the endpoint table, so a request sent again may take a newer one.
    QString query; // What the request asks, as "name=value" pairs joined by "&".
};

// Built from the endpoint table and the fields of Data. Nothing for an id that names no request.
std::optional<Request> requestFor(Id id, const Data& state);

// As the service reads a number: 100 for a whole one, and any other in its shortest decimal form.
QString numberText(double number);

// Adds the number that defeats caches, and the app's version.
QString withSuffixes(const QString& address, const Data& state);

} // namespace pelinor
