/*
 * Starts the service, or only makes the media, from the command line's options and the course
 * file. serve() takes the state folder's lock before it opens the database and the two servers,
 * then makes missing media and the demo learner, and announces itself ready just before it enters
 * the event loop. A Failure thrown on the way ends the program with a message and a failing exit
 * code.
 */
#include "Failure.h"
#include "Files.h"
#include "Options.h"
#include "catalog/CatalogReader.h"
#include "media/MediaMaker.h"
#include "server/QuitSignals.h"
#include "server/StreamingServer.h"
#include "server/WebServer.h"
#include "store/Credentials.h"
#include "study/DemoLearner.h"

#include <QGuiApplication>
#include <QLockFile>

#include <iostream>

#include <sys/stat.h>

using namespace pelinor::service;

namespace {

void showMediaProgress(int done, int total)
{
    constexpr int kSteps = 10;
    // Zero only announces the work. After that a line appears whenever another tenth is reached:
    // of 40 items at 4, 8 and so on; of 3 at each one, with 33, 66 and 100 %.
    if (done == 0)
        std::cerr << "Making the course's pictures, sounds and movies (once only)\n";
    else if (kSteps * done / total > kSteps * (done - 1) / total)
        std::cerr << "  " << 100 * done / total << " %\n";
}

// Returns the line that tells how to log in.
QString prepareDemoLearner(Database& database, const Catalog& catalog, const Options& options)
{
    const Accounts accounts(database);
    const QByteArray digest = passwordDigest(options.salt, options.demoPassword);
    const auto id = accounts.idOf(options.demoLogin);
    // An account that exists is not seeded again, so its progress survives a restart.
    if (!id)
        seedDemoLearner(database, catalog, options.demoLogin, digest, QDate::currentDate());
    else if (!accounts.accepts(*id, digest))
        return QString("demo login: %1 exists with another password").arg(options.demoLogin);
    return QString("demo login: %1 / %2").arg(options.demoLogin, options.demoPassword);
}

// The state holds password hashes, names and mobile numbers, so it is its owner's alone; also
// where an earlier version of the service left it open to every local user.
void keepPrivate(const QDir& state)
{
    // Covers what is created from here on, the lock and the database included; the permissions set
    // below are for what exists already, which the umask does not touch.
    umask(S_IRWXG | S_IRWXO);
    makeFolder(state.path());
    QFile::setPermissions(state.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    for (const QFileInfo& file : state.entryInfoList({"pelinor.sqlite*"}, QDir::Files))
        QFile::setPermissions(file.filePath(), QFile::ReadOwner | QFile::WriteOwner);
}

int serve(const Options& options, const Catalog& catalog)
{
    const QDir state(options.stateFolder);
    keepPrivate(state);
    QLockFile lock(state.filePath("service.lock"));
    // Age alone never makes this lock stale, so a second start cannot take it from a service that
    // has run for long.
    lock.setStaleLockTime(0);
    if (!lock.tryLock())
        throw Failure(QString("cannot lock %1. Is Pelinor running already?").arg(state.path()));

    // The ports come before the media, so that a busy one is reported at once.
    Database database(state.filePath("pelinor.sqlite"));
    const StreamingServer streaming(options.mediaFolder, state.filePath("nginx"), options.rtmpPort);
    WebServer web(database, catalog,
                  {.port = options.port,
                   .streamingUrl = streaming.url(),
                   .mediaFolder = options.mediaFolder,
                   .isAuthoring = options.isAuthoring,
                   .limits = {.idle = options.timeout, .request = options.timeout}});
    makeMissingMedia(catalog, options.mediaFolder, showMediaProgress);
    const QString login = prepareDemoLearner(database, catalog, options);

    quitOnSignals();
    // endl flushes, so a program that waits for these lines on a pipe gets them before exec()
    // blocks.
    std::cout << "ready " << web.url().toStdString() << '\n' << login.toStdString() << std::endl;
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    // Drawing text needs a platform, but never a display or a desktop's theme.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt reads both variables while the application is constructed, so they must be settled before
    // it.
    qunsetenv("QT_QPA_PLATFORMTHEME");
    const QGuiApplication application(argc, argv);
    try {
        const Options options = readOptions(QCoreApplication::arguments());
        const Catalog catalog = readCatalog(readFile(options.courseFile));
        if (!options.makeMediaOnly)
            return serve(options, catalog);
        makeMissingMedia(catalog, options.mediaFolder, showMediaProgress);
        return EXIT_SUCCESS;
    } catch (const Failure& failure) {
        std::cerr << "pelinor-service: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
