// The whole app on the rig. Script the service and the device first, then launch or open a screen.
#pragma once

#include "common/Data.h"
#include "support/Rig.h"

namespace pelinor::harness {

class App : public Rig {
public:
    App();

    // Starts the app as a learner would. Doing so again is a restart on the same device.
    void launch();
    // From the login form on.
    void logIn(const QString& id = "haneul", const QString& password = "secret");
    // A short cut past the splash and the login: learner 123, with no screen shown yet. The replies
    // that earlier screens would have kept in Data are those of replies/.
    void enter();
    // Switches to a screen, after enter() if the app isn't running.
    void open(Id screen);

    Id screen() const { return data().currentContent; }
    Id dialog() const { return data().popupName; }
    bool isBusy() const { return shows("Loading"); }
    // Of the data folder.
    QString pathOf(const QString& file) const;
    QByteArray readFile(const QString& file) const;
    void writeFile(const QString& file, const QByteArray& content) const;
    // What the service answers at `endpoint` unless a test scripts it.
    Xml scriptedReply(const QString& endpoint) const;

private:
    bool isRunning_ = false;
};

} // namespace pelinor::harness
