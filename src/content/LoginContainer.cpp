/*
 * Logs the learner in, with or without showing the form. start picks the way in: the bare form,
 * the account in data() or the saved record. Each login goes through logIn, which reads the
 * fields, and its reply goes to accept or refuse; accept saves the login, loads the settings and
 * opens the course list. awaiting_ holds the step being waited for, so that an error or a new
 * login can cancel it.
 */
#include "content/LoginContainer.h"

#include "common/Screen.h"
#include "common/UserSettings.h"
#include "common/components/ErrorForm.h"
#include "utils/FileUtil.h"
#include "utils/SavedPassword.h"

namespace pelinor {
namespace {

constexpr Duration kKeyboardMove = 0.2s;

const std::map<QString, QPoint> kToastPlaces{{"ID", {60, 130}}, {"PW", {60, 250}}};

} // namespace

LoginContainer::LoginContainer() : PageSprite("LoginContainer")
{
    wireField(idText_, child("idForm"), -40);
    wireField(pwText_, child("pwForm"), -164);
    listen(idText_, InputField::SUBMIT, [this] { pwText_.takeFocus(); });
    listen(pwText_, InputField::SUBMIT, [this] {
        stage().clearFocus();
        busy().addLoading();
        logIn();
    });
    wireButtons();
    listen(xmlLoader(), XMLLoader::ERROR, [this] {
        // Cancelled first, so that a late answer cannot carry the login on behind the form.
        awaiting_.cancel();
        showForm();
    });
}

void LoginContainer::setPosition(double x, double y, Id)
{
    moveTo(x, y);
    setVisible(false);
    whenOnStage([this] { start(); });
}

// The page moves up to `raisedY` while a soft keyboard is up for the field, to keep it in sight.
void LoginContainer::wireField(InputField& field, Node& placeholder, double raisedY)
{
    listen(field, InputField::CHANGE, [&placeholder] { placeholder.setVisible(false); });
    listen(field, InputField::KEYBOARD_OPEN, [this, &field, raisedY] {
        // A field is retyped from the start: a filled-in password is emptied as soon as its
        // keyboard opens.
        field.setText({});
        tween(*this, kKeyboardMove).y(raisedY);
    });
    listen(field, InputField::KEYBOARD_CLOSE, [this, &field, &placeholder] {
        placeholder.setVisible(field.isEmpty());
        tween(*this, kKeyboardMove).y(0);
    });
}

void LoginContainer::wireButtons()
{
    child<KovBtn>("loginBtn").withPressFrame().onClickWithSound([this] {
        busy().addLoading();
        logIn();
    });
    child<KovBtn>("joinBtn").withPressFrame().onClickWithSound([] {
        busy().addLoading();
        screens().addContent(Data::CONTENT_JOIN);
    });
}

void LoginContainer::fillForm(const QString& id, const QString& password)
{
    idText_.setText(id);
    pwText_.setText(password);
    // Set after the texts, so the placeholders end up right even if setText sends CHANGE, which
    // hides them.
    child("idForm").setVisible(id.isEmpty());
    child("pwForm").setVisible(password.isEmpty());
}

void LoginContainer::showForm()
{
    busy().removeLoading();
    setVisible(true);
}

void LoginContainer::start()
{
    const bool hasFile = FileUtil::fileChk(Data::logFile);
    if (!hasFile)
        data().logInfoXML = FileUtil::blankLogInfo();

    // Logout comes first and also drops isLogReset, so it wins over a waiting new account. The
    // exchange clears the flag, so the next visit is judged afresh.
    if (std::exchange(data().isLogout, false)) {
        data().isLogReset = false;
        data().mPW.clear();
        if (hasFile)
            forgetSavedLogin();
        showForm();
    } else if (!hasFile) {
        showForm();
    } else if (data().isLogReset) {
        forgetSavedLogin();
        logInAsNewAccount();
    } else {
        awaiting_ = xmlLoader().load(*this, Data::CONTENT_LOGIN_INFO,
                                     [this](const Xml& record) { useSavedLogin(record); });
    }
}

void LoginContainer::forgetSavedLogin()
{
    data().logInfoXML.set("id", {});
    data().logInfoXML.set("password", {});
    FileUtil::getInstance().savelogInfo();
}

void LoginContainer::useSavedLogin(const Xml& record)
{
    data().logInfoXML = record.exists() ? record : FileUtil::blankLogInfo();
    if (record.exists())
        FileUtil::getInstance().restorelogInfo();
    if (data().isLogReset)
        return logInAsNewAccount();

    fillForm(data().logInfoXML["id"].text(), data().logInfoXML["password"].text());
    // With both texts the page stays hidden and logs in; a saved ID without its password shows the
    // form and waits for the keyring.
    if (!idText_.isEmpty() && !pwText_.isEmpty())
        return logIn();
    showForm();
    awaitSavedPassword();
}

// A keyring that has to be unlocked first answers long after the splash. Its password still logs
// the learner in, unless they have turned to the form meanwhile.
void LoginContainer::awaitSavedPassword()
{
    SavedPassword& saved = SavedPassword::getInstance();
    awaiting_ = listenOnce(saved, SavedPassword::FETCHED, [this, &saved] {
        if (idText_.isEmpty() || saved.value().isEmpty())
            return;
        fillForm(idText_.text(), saved.value());
        busy().addLoading();
        logIn();
    });
    // Each listener holds its own copy of the handle, so a later focus ends this wait and not the
    // login request that awaiting_ may hold by then.
    for (InputField* field : {&idText_, &pwText_})
        listen(*field, InputField::FOCUS_IN, [wait = awaiting_] { wait.cancel(); });
}

void LoginContainer::logInAsNewAccount()
{
    data().isLogReset = false;
    // The fields have to be filled first, as logIn reads the account from them; after a refusal
    // the form still shows it.
    fillForm(data().mID, data().mPW);
    logIn();
}

void LoginContainer::logIn()
{
    data().mID = idText_.text();
    data().mPW = pwText_.text();
    // Ends the wait for the keyring or for an earlier login, so that a stale answer is not acted
    // on.
    awaiting_.cancel();
    awaiting_ = xmlLoader().load(*this, Data::CONTENT_LOGIN, [this](const Xml& reply) {
        if (reply["returnStatus"] == "PASS")
            accept(reply);
        else
            refuse(reply);
    });
}

void LoginContainer::accept(const Xml& reply)
{
    data().pIdx = reply["userIdx"].text();
    data().isLogReset = false;
    data().logInfoXML.set("id", data().mID);
    data().logInfoXML.set("password", data().mPW);

    FileUtil& storage = FileUtil::getInstance();
    storage.savelogInfo();
    awaiting_ = listenOnce(storage, FileUtil::SAVE_LOGINFO_COMPLETE, [this] { loadSettings(); });
}

void LoginContainer::refuse(const Xml& reply)
{
    showForm();
    const Xml error = reply["errorMsg"];
    const auto place = kToastPlaces.find(error["displayPostion"].text());
    // A place of "PW" puts the message at (60, 250) within the form; a name that is not in the
    // table shows the form without a message.
    if (place == kToastPlaces.end())
        return;
    ErrorForm& toast = ErrorForm::getInstance();
    toast.setPosition(place->second.x(), place->second.y(), error["displayMsg"].text());
    form_.addChild(toast);
}

void LoginContainer::loadSettings()
{
    awaiting_ = xmlLoader().load(*this, Data::CONTENT_SETUP, [](const Xml& settings) {
        // Stored before the course list opens, so that screen starts with the learner's settings.
        storeUserSettings(settings);
        screens().addContent(Data::CONTENT_SELECT_COURSE);
    });
}

} // namespace pelinor
