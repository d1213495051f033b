#include "runtime/device/DesktopDevice.h"

#include "runtime/Runtime.h"
#include "runtime/core/Workers.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QDir>
#include <QStandardPaths>

namespace pelinor {

void DesktopDevice::prepareProcess()
{
    // The web engine, which is loaded only for sign-up, needs this.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);

    // Only icons go into the texture atlas, which would otherwise outgrow the window.
    qputenv("QSG_ATLAS_WIDTH", "512");
    qputenv("QSG_ATLAS_HEIGHT", "512");
}

QString DesktopDevice::description() const
{
    return QSysInfo::prettyProductName();
}

QString DesktopDevice::storageDirectory() const
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + '/' + appName_;
}

bool DesktopDevice::hasStoragePermission() const
{
    const QFileInfo directory(storageDirectory());
    return directory.isDir() && directory.isWritable();
}

void DesktopDevice::requestStoragePermission(Object& owner, std::function<void(bool)> done)
{
    const auto make = [this] {
        return QDir().mkpath(storageDirectory()) && hasStoragePermission();
    };
    workers().run(owner, Workers::InOrder, make, std::move(done));
}

void DesktopDevice::keepAwake()
{
    // The screen saver lifts the ban by itself when the app leaves the bus.
    const auto inhibit = [appName = appName_] {
        auto call = QDBusMessage::createMethodCall("org.freedesktop.ScreenSaver",
                                                   "/org/freedesktop/ScreenSaver",
                                                   "org.freedesktop.ScreenSaver", "Inhibit");
        return QDBusConnection::sessionBus().send(call << appName << QString("Studying"));
    };
    workers().run(rootOwner(), Workers::Blocking, inhibit, [](bool) {});
}

void DesktopDevice::exit()
{
    QCoreApplication::quit();
}

void DesktopDevice::launch(const QUrl& url)
{
    QDesktopServices::openUrl(url);
}

} // namespace pelinor
