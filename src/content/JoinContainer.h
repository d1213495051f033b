// The sign-up form. Its two live web pages keep their place on the stage, and give way to their
// snapshots whenever the form moves or a dialog opens.
#pragma once

#include "common/Screen.h"
#include "content/SignUpRules.h"
#include "runtime/display/InputField.h"

namespace pelinor {

class JoinContainer : public PageSprite, public Singleton<JoinContainer> {
public:
    JoinContainer();

    void setPosition(double x, double y, Id id) override;

private:
    void onLoadComplete(const Xml& reply) override;
    void onDestroy() override;
    InputField& field(const char* name) { return child<InputField>(name); }
    void wireFields();
    void wireFocus(InputField& input, Node* hint, double raisedY);
    void checkLive(InputField& input, Node* hint, const Complaint& complaint);
    void wireToggle(const char* name, std::function<void(bool isOnFrameTwo)> onChange = {});
    void createWebview();
    // The snapshots take the web pages' place, and back.
    void addError();
    void removeMessage();
    void complain(const QString& message);
    void submit();

    Ref<Node> webViews_;
    Node& snapshots_ = add<Node>();
    bool isSubmitted_ = false;
};

} // namespace pelinor
