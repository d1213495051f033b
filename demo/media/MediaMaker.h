// Makes all the pictures, sounds and movies of a catalog, unless the folder has them already.
#pragma once

#include "catalog/Catalog.h"

#include <functional>

namespace pelinor::service {

// Called once with nothing done, then after each piece of work; never by two threads at once.
using MediaProgress = std::function<void(int done, int total)>;

// Waits for any other process that is filling the same folder. Throws a Failure.
void makeMissingMedia(const Catalog& catalog, const QString& folder, const MediaProgress& progress);

} // namespace pelinor::service
