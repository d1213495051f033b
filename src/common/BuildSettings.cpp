/*
 * Looks each setting up anew on every call: the environment variable if it is set, otherwise the
 * macro compiled in under that name.
 */
#include "common/BuildSettings.h"

namespace pelinor::buildSettings {

QString serviceUrl()
{
    return qEnvironmentVariable("PELINOR_SERVICE_URL", PELINOR_SERVICE_URL);
}

QString contentUrl()
{
    return qEnvironmentVariable("PELINOR_CONTENT_URL", PELINOR_CONTENT_URL);
}

QString siteUrl()
{
    return qEnvironmentVariable("PELINOR_SITE_URL", PELINOR_SITE_URL);
}

QString salt()
{
    return qEnvironmentVariable("PELINOR_SALT", PELINOR_SALT);
}

} // namespace pelinor::buildSettings
