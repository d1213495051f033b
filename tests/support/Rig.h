// The real runtime, offscreen and on a stepped clock, with a scripted service and stand-ins for
// the device. Every action settles before it returns: whatever can happen without time passing
// has happened. Misuse, such as tapping what is not shown, throws.
//
// A path names an item by object names, each below the one before: "loginForm/loginBtn". A symbol
// is named after its file, and "CourseClip[2]" is the third of that name. Shown items come first.
#pragma once

#include "runtime/Runtime.h"
#include "runtime/display/Stage.h"
#include "support/ScriptedService.h"
#include "support/StandInKeyboard.h"
#include "support/StandIns.h"

#include <QQuickItem>

namespace pelinor::harness {

// Creates the application object with no display, and starts collecting QML warnings.
class Process {
public:
    Process(int& argc, char** argv);
    ~Process();

    static QStringList takeQmlWarnings();

private:
    QTemporaryDir runtimeFolder_;
    std::unique_ptr<QCoreApplication> application_;
};

class Rig {
public:
    static constexpr Duration kFrame = 1000ms / 60.0;

    Rig();
    virtual ~Rig();

    // Time.
    void settle();
    void advance(Duration length);
    // Frame by frame; throws if `condition` has not come true by `limit`.
    void advanceUntil(const std::function<bool()>& condition, Duration limit = 30s);
    Duration now() const { return clock.now(); }

    // Input, in points of the stage.
    void press(QPointF point);
    void moveTo(QPointF point);
    void release();
    void tapAt(QPointF point);
    void tap(const QString& path) { tapAt(centreOf(path)); }
    // Presses, moves evenly for `length` and releases.
    void drag(QPointF from, QPointF to, Duration length = 200ms);
    // One event a notch, all at once. Positive notches turn the wheel away from the learner, which
    // scrolls back up; negative ones scroll on down.
    void turnWheel(QPointF point, int notches);
    void type(const QString& text);
    void pressKey(Qt::Key key);
    // As an input method does: `commit` is entered, `preedit` is the syllable still being formed.
    void compose(const QString& commit, const QString& preedit);
    void minimise();
    void restore();
    // Another program's window takes the focus; a click on the app's window gives it back.
    void focusElsewhere();
    void focusBack();
    void resizeWindow(QSize size);

    // What shows. Shown means on the stage, visible and not fully transparent.
    bool shows(const QString& path) const;
    bool showsText(const QString& text) const { return texts().contains(text); }
    QStringList texts() const;
    int count(const QString& path) const;
    QQuickItem& item(const QString& path) const;
    QString text(const QString& path) const;
    QString label(const QString& path) const { return item(path).property("label").toString(); }
    int frame(const QString& path) const { return item(path).property("frame").toInt(); }
    // On the stage.
    QRectF rectOf(const QString& path) const;
    QPointF centreOf(const QString& path) const;
    QImage screenshot();
    // Draws what has changed, as a window that is watched does.
    void drawFrame();

    // What sounds: the sources of the voices that are playing unpaused.
    QStringList sounding() const;
    // Every sound started, in order; clear it at will.
    QStringList sounds;

    SteppedClock clock;
    FakeDevice device;
    // Absent, as on a desktop, until a test sets `keyboard.isPresent`.
    StandInKeyboard keyboard;
    FakeMovieServer movies;
    ScriptedService service;
    // Replace it to stream from a real server.
    MovieConnector connectMovie;

protected:
    // Ends the run and begins another; the device and the service keep what they have.
    void restartRuntime();

private:
    class FrameSkipper;

    bool isIdle() const;
    void sendMouse(QEvent::Type type);
    QList<QQuickItem*> find(const QString& path) const;

    std::unique_ptr<FrameSkipper> frameSkipper_;
    std::optional<Runtime> runtime_;
    QPointF pointer_;
    bool isDown_ = false;
};

} // namespace pelinor::harness
