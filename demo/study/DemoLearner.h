// The learner who is there from the start, so that every screen has something to show.
#pragma once

#include "catalog/Catalog.h"
#include "store/Database.h"

#include <QDate>

namespace pelinor::service {

// Signs the learner up and studies the course file's sittings by the ordinary rules.
void seedDemoLearner(Database& database, const Catalog& catalog, const QString& login,
                     const QByteArray& digest, QDate today);

} // namespace pelinor::service
