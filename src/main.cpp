/*
 * Prepares the process, builds the clock, the device and the runtime, puts the first page on the
 * stage and hands control to the event loop of Qt.
 */
#include "Pelinor.h"
#include "runtime/Runtime.h"
#include "runtime/device/DesktopDevice.h"
#include "runtime/device/MemorySweeper.h"
#include "runtime/display/Stage.h"
#include "runtime/time/Clock.h"

#include <QGuiApplication>
#include <QQuickWindow>

int main(int argc, char* argv[])
{
    using namespace pelinor;

    DesktopDevice::prepareProcess();
    const QGuiApplication application(argc, argv);

    // Locals die in reverse order, so the clock and the device outlive the runtime that uses them.
    SystemClock clock;
    DesktopDevice desktop("pelinor");
    const Runtime runtime({clock, desktop});
    stage().add<Pelinor>();

    QQuickWindow& window = stage().window();
    MemorySweeper sweeper(window);
    window.setTitle("Pelinor");
    window.setIcon(QIcon(":/pictures/app-icon.svg"));
    stage().openWindow();
    return QGuiApplication::exec();
}
