/*
 * Runs the app in this process against a clock that moves only when told to, with scripted
 * requests and movies. Input goes to the window as Qt events, and settle() then handles everything
 * that follows from it before the test looks at the stage. advance() moves the clock from alarm to
 * alarm and settles at each, so app time passes without real waiting. Items are found by object
 * name, and a failed wait or lookup throws with what was on the stage or under way.
 */
#include "support/Rig.h"

#include "runtime/core/Arrivals.h"
#include "runtime/core/Workers.h"
#include "runtime/display/ItemTree.h"
#include "runtime/display/TextField.h"
#include "runtime/media/Mixer.h"
#include "runtime/net/Http.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <private/qquickwindow_p.h>
#include <private/qsgabstractsoftwarerenderer_p.h>
#include <qpa/qwindowsysteminterface.h>

namespace pelinor::harness {
namespace {

// Real time, unlike the durations given to advance().
constexpr std::chrono::seconds kLongestSettling = 60s;

QStringList qmlWarnings;

void recordMessage(QtMsgType, const QMessageLogContext& context, const QString& message)
{
    // A message counts as QML's if its text or its source file names a qrc: path. It is still
    // printed, like the others.
    const bool isQml = message.contains("qrc:") || QByteArray(context.file).startsWith("qrc:");
    if (isQml)
        qmlWarnings << message;
    if (!message.startsWith("This plugin does not support"))
        std::fprintf(stderr, "%s\n", qUtf8Printable(message));
}

// An item is hidden if it or an ancestor is invisible or fully transparent. Its position plays no
// part, so an item beyond the stage's edge counts as shown.
bool isShown(const QQuickItem* item)
{
    for (; item; item = item->parentItem()) {
        if (!item->isVisible() || item->opacity() <= 0)
            return false;
    }
    return true;
}

void visit(const QQuickItem& root, const std::function<void(QQuickItem&)>& action)
{
    // Goes depth first, a parent before its children, and leaves out the root itself.
    for (QQuickItem* child : root.childItems()) {
        action(*child);
        visit(*child, action);
    }
}

[[noreturn]] void complain(const QString& problem)
{
    throw std::runtime_error(problem.toStdString());
}

QStringList addressesInFlight()
{
    QStringList addresses;
    for (const Http::InFlight& each : http().inFlight())
        addresses << each.url.toString();
    return addresses;
}

} // namespace

Process::Process(int& argc, char** argv)
{
    // The variables and the attribute have to be set before QGuiApplication is built, which reads
    // them as it starts.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("XDG_RUNTIME_DIR", runtimeFolder_.path().toUtf8());
    qputenv("QT_NO_GLIB", "1");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    qInstallMessageHandler(recordMessage);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    application_ = std::make_unique<QGuiApplication>(argc, argv);
}

Process::~Process()
{
    // The renderer frees the last windows' textures only when it draws again.
    QQuickWindow window;
    window.releaseResources();
    window.show();
    window.grabWindow();
}

QStringList Process::takeQmlWarnings()
{
    // Empties the list, so each call gives only the warnings since the last one.
    return std::exchange(qmlWarnings, {});
}

// Nobody watches an offscreen window, so it is drawn only for screenshots and snapshots.
class Rig::FrameSkipper : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Returning true swallows the event. The wish is looked at, and used up, only on an
        // UpdateRequest, so one drawFrame() lets exactly one through.
        return event->type() == QEvent::UpdateRequest && !std::exchange(wantsFrame, false);
    }

    bool wantsFrame = false;
};

Rig::Rig()
    : connectMovie(std::bind_front(&FakeMovieServer::connect, &movies)),
      frameSkipper_(std::make_unique<FrameSkipper>())
{
    restartRuntime();
}

Rig::~Rig() = default;

void Rig::restartRuntime()
{
    // The old runtime goes before the clock returns to its start, so the two never exist together.
    runtime_.reset();
    clock.moment = {};
    movies.passTime(clock.moment);
    isDown_ = false;
    runtime_.emplace(
        Platform{clock, device, std::cref(connectMovie), false, "StandInWebPage", true});
    // The window and the mixer come from the new runtime, so the listener and the filter are
    // attached again on every restart. `sounds` isn't cleared and carries on across it.
    rootOwner().listen(mixer(), Mixer::VOICE_ADDED,
                       [this](const QString& name) { sounds << name; });
    stage().window().installEventFilter(frameSkipper_.get());
    stage().window().show();
    stage().window().requestActivate();
    settle();
}

bool Rig::isIdle() const
{
    const std::vector<Http::InFlight> underWay = http().inFlight();
    const auto isHeld = [this, &underWay](const Http::InFlight& each) {
        return service.isHolding(each, underWay);
    };
    // Silent connections stay pending for good, so they are expected: with two of them, a count of
    // 2 is rest and 3 is work. Requests that the service holds back don't prevent rest either.
    return PendingWork::count() == movies.silentConnections() &&
           std::ranges::all_of(underWay, isHeld);
}

void Rig::settle()
{
    const QDeadlineTimer deadline(kLongestSettling);
    QTimer heartbeat; // Ends the wait below when a thread finishes without posting anything.
    while (!deadline.hasExpired()) {
        // Each round does one kind of work and starts over, so that its consequences are handled
        // before the next thing happens. An alarm rings only when no events, jobs, broken replies
        // or arrivals are left, which keeps the order the same on fast and slow machines.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!isIdle()) {
            heartbeat.start(2ms);
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        } else if (service.breakCutShort()) {
            continue;
        } else if (arrivals().release()) {
            continue; // In the order their work began, once everything under way has come.
        } else if (clock.alarm && *clock.alarm <= clock.moment) {
            // Cleared before the call, because onAlarm() may set the next alarm, which a later
            // reset would wipe out.
            clock.alarm.reset();
            clock.onAlarm();
        } else {
            // Polishing normally comes with a drawn frame. As frames are skipped, it is done here,
            // or positions and sizes could be out of date.
            return QQuickWindowPrivate::get(&stage().window())->polishItems();
        }
    }
    complain(QString("The app does not come to rest. Jobs on other threads: %1. Requests: %2")
                 .arg(PendingWork::count())
                 .arg(addressesInFlight().join(' ')));
}

void Rig::advance(Duration length)
{
    const Time end = clock.moment + toTime(length);
    settle();
    while (clock.moment < end) {
        // Jumps to the next alarm, or to the end if that comes first: 100 ms with an alarm at 30
        // ms stops at 30 and then at 100. settle() leaves no alarm that is already due, so each
        // jump goes forward.
        clock.moment = std::min(end, clock.alarm.value_or(end));
        movies.passTime(clock.moment);
        settle();
    }
}

void Rig::advanceUntil(const std::function<bool()>& condition, Duration limit)
{
    const Duration end = now() + limit;
    // The condition is tested before the limit and before time passes, so one that already holds
    // costs no app time.
    for (settle(); !condition(); advance(kFrame)) {
        if (now() >= end)
            complain("Waited in vain. On the stage: " + texts().join(" | "));
    }
}

void Rig::sendMouse(QEvent::Type type)
{
    // pointer_ is in the stage's coordinates, while the event needs the window's and the screen's.
    const QPointF position = stage().item().mapToScene(pointer_);
    QMouseEvent event(type, position, stage().window().mapToGlobal(position),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      isDown_ ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&stage().window(), &event);
    settle();
}

void Rig::press(QPointF point)
{
    pointer_ = point;
    isDown_ = true;
    sendMouse(QEvent::MouseButtonPress);
}

void Rig::moveTo(QPointF point)
{
    pointer_ = point;
    sendMouse(QEvent::MouseMove);
}

void Rig::release()
{
    // Cleared before sending, since a release event lists only the buttons that are still down.
    isDown_ = false;
    sendMouse(QEvent::MouseButtonRelease);
}

void Rig::tapAt(QPointF point)
{
    press(point);
    release();
}

void Rig::drag(QPointF from, QPointF to, Duration length)
{
    press(from);
    const int steps = std::max(1, qRound(length / kFrame));
    for (int step = 1; step <= steps; ++step) {
        // Multiplying before dividing puts the last step on `to`. With four steps, the pointer
        // goes to a quarter, a half, three quarters and the end.
        moveTo(from + (to - from) * step / steps);
        advance(kFrame);
    }
    release();
}

void Rig::turnWheel(QPointF point, int notches)
{
    pointer_ = point;
    const QPointF position = stage().item().mapToScene(pointer_);
    for (int notch = 0; notch < std::abs(notches); ++notch) {
        // Qt reports one notch of a wheel as 120. Each notch is an event of its own, settled
        // before the next.
        QWheelEvent event(position, stage().window().mapToGlobal(position), {},
                          {0, notches > 0 ? 120 : -120}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&stage().window(), &event);
        settle();
    }
}

void Rig::type(const QString& text)
{
    for (const QChar character : text) {
        // The character travels as the event's text; the key code is left unknown, so a handler
        // that goes by codes needs pressKey().
        QKeyEvent event(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
        QCoreApplication::sendEvent(&stage().window(), &event);
        settle();
    }
}

void Rig::pressKey(Qt::Key key)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&stage().window(), &event);
    settle();
}

void Rig::compose(const QString& commit, const QString& preedit)
{
    QInputMethodEvent event(preedit, {});
    event.setCommitString(commit);
    // Input method events belong to the object that has the focus, not to the window.
    QCoreApplication::sendEvent(stage().window().focusObject(), &event);
    settle();
}

void Rig::minimise()
{
    stage().window().setWindowStates(Qt::WindowMinimized);
    settle();
}

void Rig::restore()
{
    stage().window().setWindowStates(Qt::WindowNoState);
    stage().window().requestActivate();
    settle();
}

void Rig::focusElsewhere()
{
    // Null tells Qt that none of its windows is active, as when another program comes to the
    // front.
    QWindowSystemInterface::handleWindowActivated(nullptr);
    settle();
}

void Rig::focusBack()
{
    stage().window().requestActivate();
    settle();
}

void Rig::resizeWindow(QSize size)
{
    stage().window().resize(size);
    settle();
}

QList<QQuickItem*> Rig::find(const QString& path) const
{
    QList<QQuickItem*> found{&stage().item()};
    for (const QString& step : path.split('/')) {
        const QString name = step.section('[', 0, 0);
        QList<QQuickItem*> matches;
        for (const QQuickItem* root : found) {
            // Each step searches all descendants of the last matches, not just their children, so
            // a path may leave out the levels between.
            visit(*root, [&](QQuickItem& each) {
                if (each.objectName() == name)
                    matches << &each;
            });
        }
        // Shown items come first, each group in tree order, and an index counts in that order.
        // "IdiomBtn[2]" is therefore the third button, counting shown ones before hidden ones; an
        // index past the end finds nothing.
        std::ranges::stable_partition(matches, isShown);
        found = step == name ? matches : matches.mid(step.section('[', 1).chopped(1).toInt(), 1);
    }
    return found;
}

bool Rig::shows(const QString& path) const
{
    return count(path) > 0;
}

int Rig::count(const QString& path) const
{
    return int(std::ranges::count_if(find(path), isShown));
}

QStringList Rig::texts() const
{
    QStringList shown;
    visit(stage().item(), [&shown](const QQuickItem& each) {
        if (each.inherits("QQuickText") && isShown(&each))
            shown << plainTextOf(each);
    });
    shown.removeAll("");
    return shown;
}

QQuickItem& Rig::item(const QString& path) const
{
    const QList<QQuickItem*> found = find(path);
    if (found.isEmpty())
        complain("Nothing on the stage is named " + path);
    // May be a hidden item if no shown one matches, which is why centreOf() checks shows() first.
    return *found.first();
}

QString Rig::text(const QString& path) const
{
    return plainTextOf(item(path));
}

QRectF Rig::rectOf(const QString& path) const
{
    const QQuickItem& found = item(path);
    return found.mapRectToItem(&stage().item(), itemTree::extent(found));
}

QPointF Rig::centreOf(const QString& path) const
{
    if (!shows(path))
        complain(path + " is not shown. On the stage: " + texts().join(" | "));
    return rectOf(path).center();
}

QImage Rig::screenshot()
{
    settle();
    // Redrawing only the changes would leave a ghost of anything that has jumped behind a bar.
    if (QSGRenderer* renderer = QQuickWindowPrivate::get(&stage().window())->renderer)
        static_cast<QSGAbstractSoftwareRenderer*>(renderer)->markDirty();
    return stage().window().grabWindow();
}

void Rig::drawFrame()
{
    // Has to come before the event, or the filter would swallow this request too.
    frameSkipper_->wantsFrame = true;
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&stage().window(), &request);
}

QStringList Rig::sounding() const
{
    QStringList names;
    for (const auto& voice : mixer().voices()) {
        if (!voice->paused)
            names << voice->name;
    }
    return names;
}

} // namespace pelinor::harness
