/*
 * Maps dialog ids to a builder and two routes, and keeps one current dialog on a shared layer.
 * addPopup(), addMessage() and addBossPopup() first clear the old dialog with makeRoom(), then
 * pass the new one to show(), which records it in data() and binds its two answers to the routes.
 * Destroying the layer resets that record in onDestroy(). addLevelUP() goes round show(): it puts
 * the current dialog aside and restores it afterwards.
 */
#include "popup/PopupContainer.h"

#include "common/Screen.h"
#include "popup/AlertPopup.h"
#include "popup/BossGamePopup.h"
#include "popup/FileManagerPopup.h"
#include "popup/LevelUpPopup.h"
#include "popup/NoticePopup.h"
#include "popup/SelectCoursePopup.h"
#include "runtime/device/Device.h"

#include <unordered_map>

namespace pelinor {
namespace {

using Layer = PopupContainer;

// What the buttons do.

void close(Layer& layer)
{
    layer.destroy();
}

// Listeners run while isPopup and popupName still describe this dialog. A dialog raised by such a
// listener would be lost, because the layer is destroyed right after.
template <const Event<>& Answer>
void reportThenClose(Layer& layer)
{
    layer.dispatch(Answer);
    layer.destroy();
}

// Closing first empties popupName, so a dialog raised by a listener is not closed again, and
// addMessage() can tell afterwards whether one was raised.
template <const Event<>& Answer>
void closeThenReport(Layer& layer)
{
    layer.destroy();
    layer.dispatch(Answer);
}

constexpr auto confirm = reportThenClose<Layer::POPUP_EVENT_CONFIRM>;
constexpr auto cancel = reportThenClose<Layer::POPUP_EVENT_CLOSE>;

void openStore(Layer&)
{
    device().openUrl(data().xmlURL["etc"]["url_appMarketLink"].text().trimmed());
}

// Serves both answers of the network dialog, so closing it also tries again rather than leaving
// the request waiting.
void retry(Layer& layer)
{
    xmlLoader().retry();
    layer.destroy();
}

// The login screen reads this flag as it is built, so the flag comes first.
void logOut(Layer& layer)
{
    data().isLogout = true;
    screens().addContent(Data::CONTENT_LOGIN);
    layer.destroy();
}

// The login screen reads this flag only once it has read its file.
void logInAfterSignUp(Layer& layer)
{
    screens().addContent(Data::CONTENT_LOGIN);
    data().isLogReset = true;
    layer.destroy();
}

// Both answers of the missing-video dialog lead here, so listeners hear a confirm even when the
// learner closes it. Only the word episode also steps back a screen.
void leaveEpisode(Layer& layer)
{
    if (data().currentContent == Data::CONTENT_EPISODE_WORD)
        screens().backContent();
    confirm(layer);
}

// How the dialogs are built.

using Builder = std::function<Dialog&(const Xml& record)>;

// Returns a function that holds copies of the arguments. The table can thus be built up front,
// while the dialog itself is created only when addPopup() calls the function.
Builder alert(QString title, QString message, QString button, QRect frame = {193, 145, 750, 350},
              int fontSize = 0)
{
    return [=](const Xml&) -> Dialog& {
        AlertPopup& dialog = AlertPopup::getInstance();
        dialog.setPosition(frame.x(), frame.y(), frame.width(), frame.height());
        dialog.addTitle(title);
        dialog.addMessage(message, fontSize);
        dialog.addBtn(button);
        return dialog;
    };
}

Dialog& mentorConfirmation(const Xml& mentor)
{
    AlertPopup& dialog = AlertPopup::getInstance();
    dialog.setPosition();
    dialog.addTitle("radi : " + mentor["name"].text());
    dialog.addMessage("radi를 선택 하시겠습니까?");
    dialog.addBtn("확인", 1, "AlertPopupBtn2");
    dialog.addBtn2("취소", 1, "AlertPopupBtn2");
    return dialog;
}

// Fits any singleton dialog whose setPosition() has defaults for all its parameters. The record is
// ignored and is there to match Builder.
template <class T>
T& atItsDefaults(const Xml&)
{
    T& dialog = T::getInstance();
    dialog.setPosition();
    return dialog;
}

Dialog& noticeBoard(const Xml& record)
{
    // The layout must come before loadXML(), which may show its rows or the empty text at once,
    // without a request.
    NoticePopup& board = atItsDefaults<NoticePopup>(record);
    board.loadXML();
    return board;
}

// The two routes receive the layer, not the dialog, and decide themselves whether it closes and
// what it reports.
struct DialogRow {
    Builder build;
    void (*onConfirm)(Layer&);
    void (*onClose)(Layer&);
};

// clang-format off
const std::unordered_map<Id, DialogRow> kDialogs{
    {Layer::POPUP_UPDATE, {
        alert("최신버전 업데이트",
              "펠리노르 최신 버전이 배포되었습니다.\n"
              "구버전 이용시에 일부기능 이용에 제한이 있을수 있으니,\n"
              "최신버전을 다운로드 받아 원활한 학습진행하시기 바랍니다.",
              "다운로드 하러가기", {178, 120, 780, 410}, 28),
        openStore, cancel}},
    {Layer::POPUP_NETWORK, {
        alert("네트워크 연결오류", "학습 서버에 연결할 수 없습니다.\n네트워크 연결상태를 확인해주세요.",
              "서버연결 재시도", {250, 100, 630, 400}, 28),
        retry, retry}},
    {Layer::POPUP_LOGOUT, {alert("로그아웃", "로그아웃 하시겠습니까?", "확인"), logOut, close}},
    {Layer::POPUP_STREAM_NOT_FOUND, {
        alert("ERROR", "영상파일을 찾을 수 없습니다.", "확인"), leaveEpisode, leaveEpisode}},
    {Layer::POPUP_RESET, {
        alert("학습 초기화", "학습 기록을 정말 초기화하시겠습니까?", "삭제"), confirm, close}},
    {Layer::POPUP_JOIN_COMPLETE, {
        alert("회원가입 완료", "펠리노르 회원가입이 완료되었습니다.", "학습시작"),
        logInAfterSignUp, logInAfterSignUp}},
    {Layer::POPUP_SELECT_COURSE, {atItsDefaults<SelectCoursePopup>, close, close}},

    {Layer::POPUP_ALERT, {alert("공지", "내용", "확인"), close, close}},
    {Layer::POPUP_RESET_B2B, {
        alert("데이터 삭제", "다운받은 데이터를 삭제 하시겠습니까?", "삭제"), confirm, close}},
    {Layer::POPUP_SELECT_MENTOR, {mentorConfirmation, confirm, cancel}},
    {Layer::POPUP_NOTICE, {noticeBoard, close, close}},
    {Layer::POPUP_FILEMANAGER, {atItsDefaults<FileManagerPopup>, close, close}},
};
// clang-format on

} // namespace

void PopupContainer::addPopup(Id id, const Xml& record)
{
    const auto row = kDialogs.find(id);
    // An id without a row leaves the open dialog and the busy indicator untouched. The message,
    // boss and level-up ids have no row, as those dialogs have methods of their own.
    if (row == kDialogs.end())
        return;
    busy().removeLoading();
    // Must come before build(): many rows share the one AlertPopup, so building first would
    // rewrite the open dialog and then remove it.
    makeRoom();
    show(id, row->second.build(record), row->second.onConfirm, row->second.onClose);
}

void PopupContainer::setPopup(double x, double y, Id id)
{
    moveTo(x, y);
    addPopup(id);
}

// A message takes the place of any dialog. The network dialog comes back once it is answered,
// unless that answer has opened another: some screen waits for its retry, and would otherwise wait
// forever.
void PopupContainer::addMessage(const QString& text, const MessageOptions& options)
{
    // Read now, because show() below overwrites popupName with POPUP_MESSAGE.
    const bool owesRetry = data().popupName == POPUP_NETWORK;
    makeRoom();
    MessagePopup::destroyInstance(); // A screen may have placed one of its own.
    MessagePopup& box = MessagePopup::getInstance();
    box.setPosition(text, options);
    show(POPUP_MESSAGE, box, closeThenReport<POPUP_EVENT_CONFIRM>,
         closeThenReport<POPUP_EVENT_CLOSE>);
    if (!owesRetry)
        return;
    // An empty name means that the layer has closed and no listener has raised another dialog in
    // the meantime.
    const auto raiseRetry = [] {
        if (data().popupName.isEmpty())
            popups().addPopup(POPUP_NETWORK);
    };
    // Registered on rootOwner(), since the answer destroys the layer, and after show() has bound
    // its routes: the check relies on the route having closed the layer and reported first.
    rootOwner().listenOnce(box, POPUP_EVENT_CONFIRM, raiseRetry);
    rootOwner().listenOnce(box, POPUP_EVENT_CLOSE, raiseRetry);
}

void PopupContainer::addBossPopup()
{
    makeRoom();
    // Raised after makeRoom(), because removing a boss dialog that is still open runs its
    // onDestroy(), which lowers the flag.
    data().isBossPopup = true;
    show(POPUP_BOSSGAME, atItsDefaults<BossGamePopup>({}), confirm, cancel);
}

void PopupContainer::addLevelUP(const QString& badgePath, const QString& level)
{
    sound().playEffectClear(SoundComponent::EFFECT_LEVELUP);
    // Only taken off the display: dialog_ still refers to it, and isPopup and popupName are left
    // as they were.
    if (dialog_)
        dialog_->removeFromParent();
    screens().addChild(*this);

    // A fresh instance starts without the badge and listeners of an earlier level-up.
    LevelUpPopup::destroyInstance();
    LevelUpPopup& levelUp = atItsDefaults<LevelUpPopup>({});
    levelUp.createLevelUp(badgePath, level);
    addChild(levelUp);
    // Puts the waiting dialog back if there is one; otherwise nothing is left to show and the
    // layer goes too.
    listen(levelUp, POPUP_EVENT_CLOSE, [this] {
        if (dialog_)
            addChild(*dialog_);
        else
            destroy();
    });
}

// The dialog goes without giving an answer. isPopup and popupName keep their values until show()
// or onDestroy() sets them.
void PopupContainer::removePopup()
{
    if (!dialog_)
        return;
    dialog_.destroy();
    dropListeners();
}

void PopupContainer::makeRoom()
{
    removePopup();
    sound().playEffect(SoundComponent::EFFECT_POPUP);
}

void PopupContainer::show(Id id, Dialog& dialog, Route onConfirm, Route onClose)
{
    data().isPopup = true;
    data().popupName = id;
    dialog_ = dialog;
    listen(dialog, POPUP_EVENT_CONFIRM, [this, onConfirm] { onConfirm(*this); });
    listen(dialog, POPUP_EVENT_CLOSE, [this, onClose] { onClose(*this); });
    addChild(dialog);
    screens().addChild(*this);
}

void PopupContainer::onDestroy()
{
    stage().clearFocus();
    data().isPopup = false;
    data().popupName = {};
}

} // namespace pelinor
