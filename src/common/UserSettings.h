// The learner's settings, which the service stores and Data mirrors during a run.
#pragma once

#include "runtime/net/Xml.h"

namespace pelinor {

// Takes over a reply to CONTENT_SETUP.
void storeUserSettings(const Xml& reply);

} // namespace pelinor
