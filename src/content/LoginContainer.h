// The login screen. It stays hidden while it logs in with a saved or just created account, and
// shows its form when there is none or the login fails.
#pragma once

#include "common/components/PageSprite.h"
#include "runtime/core/Singleton.h"
#include "runtime/display/InputField.h"

namespace pelinor {

class LoginContainer : public PageSprite, public Singleton<LoginContainer> {
public:
    LoginContainer();

    void setPosition(double x, double y, Id id) override;

private:
    void wireField(InputField& field, Node& placeholder, double raisedY);
    void wireButtons();
    void fillForm(const QString& id, const QString& password);
    void showForm();

    void start();
    void forgetSavedLogin();
    void useSavedLogin(const Xml& record);
    void awaitSavedPassword();
    void logInAsNewAccount();

    void logIn();
    void accept(const Xml& reply);
    void refuse(const Xml& reply);
    void loadSettings();

    Node& form_ = child<Node>("loginForm");
    InputField& idText_ = child<InputField>("idText");
    InputField& pwText_ = child<InputField>("pwText");
    Handle awaiting_;
};

} // namespace pelinor
