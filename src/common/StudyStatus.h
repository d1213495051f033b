// What the tiles of courses and days make of the service's status and progress.
#pragma once

#include <QString>

namespace pelinor {

// Open to the learner, but not begun.
inline bool isReady(const QString& status, const QString& progress)
{
    return status == "studying" && (progress.isEmpty() || progress == "0");
}

} // namespace pelinor
