/*
 * Points the app at the rig's scripted service through environment variables, then starts it as a
 * learner would or straight into a logged-in state. launch() puts the app on the stage, and
 * logIn() works its form by taps and keys. enter() launches too, but then clears the screen and
 * fills Data from the service's default replies, so that open() can go directly to a screen.
 */
#include "support/App.h"

#include "Pelinor.h"
#include "content/ContentContainer.h"
#include "utils/KovUtil.h"

namespace pelinor::harness {

App::App()
{
    qputenv("PELINOR_SERVICE_URL", service.url().toUtf8());
    qputenv("PELINOR_CONTENT_URL", service.url().toUtf8() + "/content/");
    qputenv("PELINOR_SALT", "testsalts123");
    KovUtil::seed(1);
}

void App::launch()
{
    // Rig's constructor has already started a runtime, so the first launch uses that one and each
    // later launch replaces it.
    if (std::exchange(isRunning_, true))
        restartRuntime();
    stage().add<Pelinor>();
    stage().dispatch(Stage::FIRST_PICTURE); // The rig's window has been up for a while.
    settle();
}

void App::logIn(const QString& id, const QString& password)
{
    advanceUntil([this] { return shows("loginBtn"); });
    for (const auto& [field, text] : {std::pair("idText", id), std::pair("pwText", password)}) {
        tap(field);
        type(text);
        advance(0.2s);
    }
    tap("loginBtn");
}

void App::enter()
{
    launch();
    screens().removeContent();
    data().pIdx = "123";
    data().logInfoXML = *Xml::parse("<log><id>haneul</id><password/></log>");
    data().selectCourse = scriptedReply("url_selectCourse");
    data().courseGroupObj = data().selectCourse["courseGroups"]["courseGroup"];
    data().selectDayInfo = scriptedReply("url_selectDay");
    data().selectWordInfo = scriptedReply("url_selectWord");
    // Drops what launching left behind, so that a test sees only the requests and sounds of its
    // own steps.
    service.requests.clear();
    sounds.clear();
}

void App::open(Id screen)
{
    if (!isRunning_)
        enter();
    screens().addContent(screen);
    settle();
}

Xml App::scriptedReply(const QString& endpoint) const
{
    // Asks for the default body even if a test has scripted this endpoint.
    QByteArray reply = service.defaultResponse({endpoint}).body;
    return Xml::parse(reply.replace("{base}", service.url().toUtf8())).value();
}

QString App::pathOf(const QString& file) const
{
    return device.storageDirectory() + "/.pelinorData/" + file;
}

QByteArray App::readFile(const QString& file) const
{
    QFile stored(pathOf(file));
    return stored.open(QIODevice::ReadOnly) ? stored.readAll() : QByteArray();
}

void App::writeFile(const QString& file, const QByteArray& content) const
{
    QDir().mkpath(QFileInfo(pathOf(file)).path());
    QFile stored(pathOf(file));
    stored.open(QIODevice::WriteOnly);
    stored.write(content);
}

} // namespace pelinor::harness
