/*
 * Wires the sign-up fields and toggles, then checks the form, sends it and handles the answer.
 * setPosition sets the default and opens the web pages a moment later. addError and removeMessage
 * swap those pages with pictures of them, and the visibility of webViews_ tells which of the two
 * is showing. submit runs checkForm, copies the texts into data() and sends the request, whose
 * reply comes to onLoadComplete. Between the two, isSubmitted_ holds back a second request and the
 * return of the web pages.
 */
#include "content/JoinContainer.h"

#include "common/components/TopComponent.h"
#include "runtime/display/WebView.h"
#include "utils/Requests.h"

namespace pelinor {
namespace {

constexpr Duration kMove = 0.2s;

const std::array kWebPages{
    std::pair("url_userJoin_policy", QRectF(20, 100, 530, 168)),
    std::pair("url_userJoin_personal", QRectF(20, 317, 530, 168)),
};

} // namespace

JoinContainer::JoinContainer() : PageSprite("JoinContainer")
{
    child<TopComponent>("topMc");
    snapshots_.setName("snapshots");
    wireFields();
    wireToggle("btn0");
    wireToggle("btn1");
    wireToggle("sms", [](bool declines) { data().mInfoSMS = declines ? "N" : "Y"; });
    child<KovBtn>("joinBtn").onClick([this] { submit(); });
}

void JoinContainer::setPosition(double x, double y, Id)
{
    moveTo(x, y);
    // "Y" goes with frame 1 of the sms toggle; a click on to frame 2 turns it into "N".
    data().mInfoSMS = "Y";
    busy().removeLoading();
    after(100ms, [this] { createWebview(); });
}

void JoinContainer::wireFields()
{
    struct Row {
        const char* name;
        Node* hint;
        double raisedY;
        Complaint (*liveCheck)(const QString&);
    };
    const Row rows[]{
        {"idText", &child("idInfo"), 0, checkID},
        {"nameText", nullptr, 0, nullptr},
        {"pwText", &child("pwInfo"), -100, checkPassword},
        {"pwText2", nullptr, -160, checkPassword},
        {"telText", &child("telInfo"), -220, nullptr},
    };
    for (const Row& row : rows) {
        InputField& input = field(row.name);
        wireFocus(input, row.hint, row.raisedY);
        if (!row.liveCheck)
            continue;
        input.setAccepted([](QChar character) { return character != ' '; });
        // row is captured by value because rows is gone by the time the field changes.
        listen(input, InputField::CHANGE,
               [this, &input, row] { checkLive(input, row.hint, row.liveCheck(input.text())); });
    }
    field("nameText").setAccepted(isNameCharacter);
    field("nameText").setMaxLength(10);
    field("telText").setAccepted(
        [](QChar character) { return character >= '0' && character <= '9'; });
    // Together with checkForm, which asks for at least 10, this lets through numbers of 10 or 11
    // digits.
    field("telText").setMaxLength(11);
}

void JoinContainer::wireFocus(InputField& input, Node* hint, double raisedY)
{
    if (hint) {
        listen(input, InputField::FOCUS_IN, [hint] { hint->setVisible(false); });
        listen(input, InputField::FOCUS_OUT, [&input, hint] { hint->setVisible(input.isEmpty()); });
    }
    // The pictures are taken before the page moves, since the web pages lie outside it and would
    // stay behind.
    listen(input, InputField::KEYBOARD_OPEN, [this, raisedY] {
        addError();
        stopTweens();
        tween(*this, kMove).y(raisedY).after(kMove);
    });
    listen(input, InputField::KEYBOARD_CLOSE, [this] {
        stopTweens();
        tween(*this, kMove).y(0).onComplete([this] { removeMessage(); });
    });
}

// A 13-character ID, for example, brings up the length message, and confirming it empties the
// whole field, not just the last character. While data().isPopup is set a complaint is dropped;
// checkForm repeats the check on submit.
void JoinContainer::checkLive(InputField& input, Node* hint, const Complaint& complaint)
{
    if (!complaint || data().isPopup)
        return;
    setY(0);
    popups().addMessage(*complaint, {.hasFirstButton = true});
    listen(popups(), PopupContainer::POPUP_EVENT_CONFIRM, [this, &input, hint] {
        input.setText({});
        if (hint)
            hint->setVisible(true);
        removeMessage();
    });
    stage().clearFocus();
}

void JoinContainer::wireToggle(const char* name, std::function<void(bool)> onChange)
{
    KovBtn& toggle = child<KovBtn>(name);
    toggle.onClick([&toggle, onChange = std::move(onChange)] {
        toggle.gotoFrame(toggle.currentFrame() == 1 ? 2 : 1);
        if (onChange)
            onChange(toggle.currentFrame() == 2);
    });
}

void JoinContainer::createWebview()
{
    webViews_ = create<Node>();
    for (const auto& [key, frame] : kWebPages) {
        const QString address = data().xmlURL["etc"][key].text().trimmed();
        const QString temp = numberText(KovUtil::getRandomNumber(10));
        webViews_->add<WebView>(address + "&temp=" + temp).setFrame(frame);
    }
    screens().addOverlay(*webViews_);
}

void JoinContainer::addError()
{
    // Pages not yet created need no picture, and hidden ones have theirs, so repeated calls add no
    // second set.
    if (!webViews_ || !webViews_->isVisible())
        return;
    for (const auto& [key, frame] : kWebPages)
        snapshots_.add<Bitmap>(webViews_->snapshot(frame)).setFrame(frame);
    webViews_->setVisible(false);
}

void JoinContainer::removeMessage()
{
    // A dialog or a pending request keeps the pictures up, even when the keyboard closes
    // meanwhile.
    if (!webViews_ || data().isPopup || isSubmitted_)
        return;
    webViews_->setVisible(true);
    snapshots_.destroyChildren();
}

void JoinContainer::complain(const QString& message)
{
    popups().addMessage(message);
    listen(popups(), PopupContainer::POPUP_EVENT_CLOSE, [this] { removeMessage(); });
}

void JoinContainer::submit()
{
    addError();
    const SignUpForm form{child("btn0").currentFrame() == 2,
                          child("btn1").currentFrame() == 2,
                          field("idText").text(),
                          field("nameText").text(),
                          field("pwText").text(),
                          field("pwText2").text(),
                          field("telText").text()};
    if (const Complaint complaint = checkForm(form))
        return complain(*complaint);
    // A second request would only be told that the first has taken the ID.
    if (std::exchange(isSubmitted_, true))
        return;
    // The login page's logInAsNewAccount reads the account from mID and mPW.
    data().mID = form.id;
    data().mName = form.name;
    data().mPW = form.password;
    data().mMobile = form.mobile;
    requestData(Data::CONTENT_JOIN);
}

void JoinContainer::onLoadComplete(const Xml& reply)
{
    // Cleared first, because removeMessage does nothing while it is set, neither here nor when the
    // error message closes.
    isSubmitted_ = false;
    if (reply["returnStatus"] == "PASS")
        popups().addPopup(PopupContainer::POPUP_JOIN_COMPLETE);
    else if (reply.exists())
        complain(reply["errorMsg"].text());
    else
        removeMessage();
}

void JoinContainer::onDestroy()
{
    // The web pages are an overlay of the screen switcher, not a child of this page, so they are
    // removed here by hand.
    webViews_.destroy();
}

} // namespace pelinor
