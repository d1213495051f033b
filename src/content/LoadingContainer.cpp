/*
 * Takes the app from the endpoint table to the login screen in a chain of delayed steps.
 * onLoadComplete stores the table, loadLoginInfo reads the login record if there is a file,
 * holdSplash stores it or a default, and checkVersion opens the login screen, after the update
 * dialog if one is due.
 */
#include "content/LoadingContainer.h"

#include "common/Screen.h"
#include "runtime/time/Scheduler.h"
#include "utils/FileUtil.h"
#include "utils/SavedPassword.h"

namespace pelinor {
namespace {

constexpr Duration kShortestSplash = 2000ms;

double versionNumber(QString version)
{
    if (const qsizetype dot = version.indexOf('.'); dot >= 0)
        version.remove(dot, 1);
    const double number = version.toDouble();
    return std::isfinite(number) ? std::trunc(number) : 0;
}

Xml defaultLoginInfo()
{
    Xml record = FileUtil::blankLogInfo();
    record.ensure("common").set("releasedDate", "0");
    return record;
}

} // namespace

bool isOlderVersion(const QString& installed, const QString& newest)
{
    return versionNumber(installed) < versionNumber(newest);
}

LoadingContainer::LoadingContainer() : PageSprite("LoadingContainer")
{
    liveForWholeRun();
}

void LoadingContainer::setPosition(double x, double y, Id id)
{
    // The page lives for the whole run, and a study reset shows it again after the logo has played
    // to its last frame.
    child("logoMc").gotoFrame(1);
    PageSprite::setPosition(x, y, id);
}

void LoadingContainer::onLoadComplete(const Xml& endpoints)
{
    data().xmlURL = endpoints;
    if (FileUtil::fileChk(Data::logFile))
        SavedPassword::getInstance().fetch();
    after(1000ms, [this] {
        tween(child("logoMc"), 0.3s).lastFrame();
        loadLoginInfo();
    });
}

void LoadingContainer::loadLoginInfo()
{
    if (!FileUtil::fileChk(Data::logFile))
        return holdSplash({});
    xmlLoader().load(*this, Data::CONTENT_LOGIN_INFO,
                     [this](const Xml& record) { holdSplash(record); });
}

void LoadingContainer::holdSplash(const Xml& loginInfo)
{
    data().logInfoXML = loginInfo.exists() ? loginInfo : defaultLoginInfo();
    // The wait counts from the scheduler's zero: at 1.4 s it lasts another 0.6 s.
    after(kShortestSplash - scheduler().now(), [this] { checkVersion(); });
}

void LoadingContainer::checkVersion()
{
    const auto openLogin = [] { screens().addContent(Data::CONTENT_LOGIN); };
    if (!isOlderVersion(data().version, data().xmlURL["version"].text()))
        return openLogin();
    popups().addPopup(PopupContainer::POPUP_UPDATE);
    listen(popups(), PopupContainer::POPUP_EVENT_CLOSE, openLogin);
}

} // namespace pelinor
