#include "Pelinor.h"
#include "runtime/Runtime.h"
#include "runtime/device/DesktopDevice.h"
#include "runtime/display/Stage.h"
#include "runtime/time/Clock.h"

#include <QGuiApplication>
#include <QQuickWindow>

int main(int argc, char* argv[])
{
    using namespace pelinor;

    DesktopDevice::prepareProcess();
    const QGuiApplication application(argc, argv);

    SystemClock clock;
    DesktopDevice desktop("pelinor");
    const Runtime runtime({clock, desktop});
    stage().add<Pelinor>();
    rootOwner().listen(stage(), Stage::FIRST_PICTURE, [] { DesktopDevice::conserveMemory(); });

    QQuickWindow& window = stage().window();
    window.setTitle("Pelinor");
    window.setIcon(QIcon(":/pictures/app-icon.svg"));
    window.show();
    return QGuiApplication::exec();
}
