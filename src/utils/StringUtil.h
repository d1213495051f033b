// Addresses for media paths; the mentor movie's are formed a little differently from the words'.
#pragma once

#include <QString>

namespace pelinor {

class StringUtil {
public:
    // The path after `base`, less one leading "/"; a path that contains "http" is left as it is.
    static QString under(const QString& base, const QString& path);

    static QString includedURL(const QString& path);
    // On the product's web site.
    static QString fileURL(const QString& path);
    static QString streamingURL(const QString& path);
};

} // namespace pelinor
