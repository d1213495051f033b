/*
 * Raises dialogs over the main page and checks what they report, when they close and how they fit
 * the stage. Answers reach a test through listen, which gathers them in `heard`, and must be
 * called once the dialog is up, because listeners go with the dialog they were added for. Several
 * cases let time pass to show that a dialog closes, or stays, by itself.
 */
#include "Test.h"

#include "common/Screen.h"
#include "popup/AlertPopup.h"

namespace pelinor {
namespace {

using P = PopupContainer;

class Dialogs : public AppTest {
protected:
    Dialogs() { open(Data::CONTENT_MAIN); }

    // Notes each answer, and whether the layer was still open when it came.
    void listen()
    {
        for (const auto event : {P::POPUP_EVENT_CONFIRM, P::POPUP_EVENT_CLOSE}) {
            rootOwner().listen(popups(), event, [this, event] {
                // Keeps what follows the last underscore of the event's name, such as "CONFIRM",
                // and adds " after" when the popup flag is already down.
                heard +=
                    QString(event.name.data()).section('_', -1) + (data().isPopup ? "" : " after");
            });
        }
    }

    QString heard;
};

TEST_F(Dialogs, EachButtonReportsItsAnswerAndClosesTheLayer)
{
    const auto byId = [](Id id) { return [id] { popups().addPopup(id); }; };
    const auto question = [] { popups().addMessage("?", {true, "다시보기", true, "리스트보기"}); };
    const auto pause = [] { popups().addBossPopup(); };
    // Each case is how to raise the dialog, the button to tap and the answer expected, where an
    // empty one means that neither event comes. The two questions answer after the layer has
    // closed, the others while it is still open.
    const std::vector<std::tuple<std::function<void()>, QString, QString>> cases{
        {byId(P::POPUP_RESET), "btn", "CONFIRM"},
        {byId(P::POPUP_RESET), "closeBtn", ""},
        {byId(P::POPUP_RESET_B2B), "btn", "CONFIRM"},
        {byId(P::POPUP_LOGOUT), "closeBtn", ""},
        {byId(P::POPUP_STREAM_NOT_FOUND), "closeBtn", "CONFIRM"},
        {byId(P::POPUP_SELECT_MENTOR), "btn2", "CLOSE"},
        {byId(P::POPUP_ALERT), "btn", ""},
        {question, "btn", "CONFIRM after"},
        {question, "btn2", "CLOSE after"},
        {pause, "continueBtn", "CLOSE"},
        {pause, "backBtn", "CONFIRM"},
    };
    for (const auto& [raise, button, answer] : cases) {
        sounds.clear();
        raise();
        listen();
        tap("PopupContainer/" + button);
        // The exchange also empties `heard`, so that no answer runs into the next case.
        EXPECT_EQ(std::exchange(heard, {}), answer);
        EXPECT_EQ(sounds,
                  (QStringList{SoundComponent::EFFECT_POPUP, SoundComponent::SOUND_BUTTON}));
        EXPECT_FALSE(shows("PopupContainer") || data().isPopup || data().isBossPopup);
    }
}

TEST_F(Dialogs, AMessageBlocksTheScreenAndClosesItselfUnlessItsTimeIsZero)
{
    // The text holds a backslash and an n, not a line break. The message has to turn them into
    // one.
    popups().addMessage("하나\\n둘");
    listen();
    // The message covers this button, so the tap must not leave the main page.
    tap("startBtn");
    // One millisecond short of the two seconds after which a message closes itself.
    advance(1999ms);
    EXPECT_TRUE(showsText("하나\n둘"));
    advance(1ms);
    EXPECT_EQ(heard, "CLOSE after");
    EXPECT_EQ(screen(), Data::CONTENT_MAIN);

    popups().addMessage(QString("긴 말 ").repeated(300), {.selfClose = 0s});
    advance(60s);
    EXPECT_TRUE(QRectF(0, 0, 1136, 640).contains(rectOf("MessagePopup")));
}

TEST_F(Dialogs, ALongMessageShrinksToFitTheStageAndIsNeverCut)
{
    for (const bool hasButtons : {false, true}) {
        SCOPED_TRACE(hasButtons);
        popups().addMessage(QString("아주 긴 안내 ").repeated(400),
                            {.hasFirstButton = hasButtons, .selfClose = 0s});
        EXPECT_TRUE(QRectF(0, 0, 1136, 640).contains(rectOf("MessagePopup")));
        EXPECT_FALSE(item("MessagePopup/messageText").property("truncated").toBool());
        EXPECT_LT(item("MessagePopup/messageText").property("font").value<QFont>().pixelSize(), 40);
        popups().removePopup();
    }
}

TEST_F(Dialogs, ADialogThatIsReplacedNeitherReportsNorLendsItsListeners)
{
    popups().addMessage("first");
    listen();
    popups().addMessage("second", {.hasFirstButton = true});
    // Longer than the two seconds of the first message, so its timer would have been heard here
    // had it outlived the replacement.
    advance(3s);
    tap("btn");
    EXPECT_EQ(heard, "");
}

TEST_F(Dialogs, TheLevelUpPutsAnOpenDialogAsideAndBringsItBack)
{
    popups().addPopup(P::POPUP_RESET);
    listen();
    popups().addLevelUP("missing.png", "8");
    settle();
    EXPECT_FALSE(shows("AlertPopup"));
    EXPECT_TRUE(showsText("Level. 8"));
    EXPECT_EQ(rectOf("fallbackBox"), QRectF(490, 215, 150, 150));
    // Closes the level-up, which reports nothing. The next tap answers the dialog that has come
    // back, and its listener still hears it.
    tap("closeBtn");
    tap("btn");
    EXPECT_EQ(heard, "CONFIRM");
}

TEST_F(Dialogs, AnAlertCentresItsPictureOrAYellowBox)
{
    popups().addPopup(P::POPUP_ALERT);
    AlertPopup& alert = AlertPopup::getInstance();
    alert.removeBtn();
    alert.addImage("pic/100x100/none/1F34E.png");
    settle();
    EXPECT_EQ(rectOf("AlertPopup/picture"), QRectF(378, 150, 380, 380));
    // The second picture replaces the first. Both the picture and the box are centred on x 568,
    // the middle of the stage: 378 + 190 and 218 + 350.
    alert.addImage("missing.png");
    settle();
    EXPECT_EQ(rectOf("fallbackBox"), QRectF(218, 145, 700, 300));
    EXPECT_FALSE(shows("AlertPopup/picture") || shows("btn"));
}

} // namespace
} // namespace pelinor
