// The settings of the build. An environment variable of the same name overrides each.
#pragma once

#include <QString>

namespace pelinor::buildSettings {

QString serviceUrl(); // PELINOR_SERVICE_URL
QString contentUrl(); // PELINOR_CONTENT_URL
QString siteUrl();    // PELINOR_SITE_URL
QString salt();       // PELINOR_SALT

} // namespace pelinor::buildSettings
