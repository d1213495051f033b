/*
 * Brings up a server on a fresh database with the demo course and logs a new learner in to it,
 * before a test's body runs. The server asks for the date and the time through lambdas, so a test
 * changes them by assigning to today and now.
 */
#include "ServiceFixture.h"

#include "Files.h"
#include "catalog/CatalogReader.h"
#include "store/Credentials.h"
#include "study/DemoLearner.h"

namespace pelinor::service {

// Members are set up in the order of their declaration, which this relies on: the database needs
// the folder, the server needs the database and catalog, and the client needs the server's
// address.
ServiceFixture::ServiceFixture(const ConnectionLimits& limits, const HashingLimits& hashing,
                               const SignUpLimits& signUps)
    : catalog(readCatalog(readFile(kDemoCourse))), database(folder.filePath("test.sqlite")),
      server(database, catalog,
             {.mediaFolder = folder.filePath("media"),
              .today = [this] { return today; },
              .clock = [this] { return now; },
              .limits = limits,
              .hashing = hashing,
              .signUps = signUps}),
      app(server.url().toStdString())
{
    app.signUp("minji");
    EXPECT_EQ(app.logIn("minji").text("returnStatus"), "PASS");
}

void ServiceFixture::logInAsDemoLearner()
{
    // Written straight to the database that the running server uses; the login then switches the
    // client to this learner.
    seedDemoLearner(database, catalog, "haneul", passwordDigest("pelinorsv470", "hello"), today);
    EXPECT_EQ(app.logIn("haneul").text("returnStatus"), "PASS");
}

QList<Database::Row> ServiceFixture::dump()
{
    QList<Database::Row> all;
    // A table's name cannot be bound as a parameter, so it is joined into the statement.
    for (const auto& table : database.rows("SELECT name FROM sqlite_master WHERE type = 'table'")) {
        for (const auto& row : database.rows(("SELECT * FROM " + table[0].toByteArray()).data()))
            all.append(row);
    }
    return all;
}

} // namespace pelinor::service
