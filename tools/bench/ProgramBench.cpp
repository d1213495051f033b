#include "Benchmarks.h"
#include "Report.h"
#include "support/App.h"

#include <QBuffer>
#include <QProcess>

#include <ctime>

namespace pelinor::bench {
namespace {

constexpr int kLaunches = 15;
constexpr std::chrono::seconds kTimeToLogIn = 5s;
constexpr std::chrono::seconds kStillTime = 10s;

void keepServing(std::chrono::milliseconds length)
{
    QEventLoop loop;
    QTimer::singleShot(length, &loop, &QEventLoop::quit);
    loop.exec();
}

// A program on the display, whose frames are counted from the scene graph's own log.
class Watched {
public:
    explicit Watched(const QString& name)
    {
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.remove("QT_QUICK_BACKEND");
        environment.remove("QML_DISABLE_DISK_CACHE");
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop=true");
        environment.insert("QT_FORCE_STDERR_LOGGING", "1");
        process_.setProcessEnvironment(environment);
        process_.setReadChannel(QProcess::StandardError);

        QElapsedTimer sinceLaunch;
        sinceLaunch.start();
        process_.start(QCoreApplication::applicationDirPath() + '/' + name);
        while (frames() == 0) {
            if (!process_.waitForReadyRead())
                throw std::runtime_error(name.toStdString() +
                                         " shows no picture. Is there a display?");
        }
        firstPicture = double(sinceLaunch.nsecsElapsed()) / 1e6;
    }

    ~Watched()
    {
        process_.kill();
        process_.waitForFinished();
    }

    int frames()
    {
        while (process_.canReadLine())
            frames_ += process_.readLine().contains("frame rendered in");
        return frames_;
    }

    double memory() const { return residentMemory(process_.processId()); }

    Seconds cpuTime() const
    {
        clockid_t clock{};
        timespec used{};
        clock_getcpuclockid(pid_t(process_.processId()), &clock);
        clock_gettime(clock, &used);
        return std::chrono::seconds(used.tv_sec) + std::chrono::nanoseconds(used.tv_nsec);
    }

    double firstPicture = 0; // In milliseconds.

private:
    QProcess process_;
    int frames_ = 0;
};

void measureLaunch()
{
    std::vector<double> app;
    std::vector<double> bare;
    for (int launch = 0; launch < kLaunches; ++launch) {
        bare.push_back(Watched("pelinor-bare").firstPicture);
        app.push_back(Watched("pelinor").firstPicture);
    }
    const double ours = percentile(app, 0.5);
    const double theirs = percentile(bare, 0.5);
    printRow("Launch to first picture, median",
             QString::asprintf("%.0f ms, bare window %.0f ms: %.2f×", ours, theirs, ours / theirs),
             "≤ 1.3×", ours <= 1.3 * theirs);
}

void logInAtLaunch(harness::App& host)
{
    host.writeFile("xml/logInfo.xml", "<log><id>haneul</id><password>secret</password></log>");
}

// Gives the resident memory of the app on the course-group list.
double measureHomeScreen(harness::App& host)
{
    logInAtLaunch(host);
    const Watched bare("pelinor-bare");
    Watched app("pelinor");
    keepServing(kTimeToLogIn);
    if (host.service.queries("url_selectCourse").isEmpty())
        throw std::runtime_error("The app did not reach the course-group list");

    const double onList = app.memory();
    const double extra = onList - bare.memory();
    printRow("Resident memory on the course-group list",
             QString::asprintf("%.0f MiB, bare window %.0f MiB: %+.0f MiB", onList, bare.memory(),
                               extra),
             "≤ +60 MiB", extra <= 60);

    const int framesBefore = app.frames();
    const Seconds cpuBefore = app.cpuTime();
    keepServing(kStillTime);
    const int frames = app.frames() - framesBefore;
    const double load = 100 * (app.cpuTime() - cpuBefore) / kStillTime;
    printRow("A still screen with its music, for 10 s",
             QString::asprintf("%d frames, %.1f %% of a core", frames, load), "0 frames, < 2 %",
             frames == 0 && load < 2);
    return onList;
}

// The same list from a server that sends every picture at 4096 x 4096 pixels, in some 50 KB.
void measureHugePictures(harness::App& host, double normal)
{
    QImage huge(4096, 4096, QImage::Format_RGB32);
    huge.fill(QColor(0xFF6B57));
    QBuffer png;
    huge.save(&png, "png");
    host.service.tamper = [&png](const harness::HttpRequest& request,
                                 harness::HttpResponse& response) {
        if (request.name.startsWith("pic/"))
            response.body = png.data();
    };
    logInAtLaunch(host);
    const qsizetype listsBefore = host.service.queries("url_selectCourse").size();
    const Watched app("pelinor");
    keepServing(kTimeToLogIn);
    host.service.tamper = nullptr;
    if (host.service.queries("url_selectCourse").size() == listsBefore)
        throw std::runtime_error("The app did not reach the course-group list again");
    const double extra = app.memory() - normal;
    printRow("The same list, with pictures of 4096 × 4096 pixels",
             QString::asprintf("%.0f MiB, %+.0f MiB", app.memory(), extra), "≤ +20 MiB",
             extra <= 20);
}

} // namespace

void measureProgram()
{
    // Never launched: it lends the programs its service and its storage, through the environment.
    harness::App host;
    // Nor may they touch the developer's keyring.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
    measureLaunch();
    measureHugePictures(host, measureHomeScreen(host));
}

} // namespace pelinor::bench
