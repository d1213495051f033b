/*
 * Pictures the start of the app, the login, the dialogs and the word video. The start scenes
 * change the fake service or device before launch, so that the app meets the changed answers on
 * its way up. Times between steps are chosen to catch passing states.
 */
#include "Gallery.h"

#include "common/Screen.h"
#include "myWord/components/WordVideoHost.h"

namespace pelinor::gallery {
namespace {

const Scene start("start", [](Studio& app) {
    // The fixture's 8.0 becomes 8.1, which brings up the update notice that is pictured two
    // seconds after launch and closed by closeBtn.
    app.service.on("setInfo", harness::fixture("replies/setInfo.xml").replace(">8.0<", ">8.1<"));
    app.service.on("url_loginChk",
                   R"(<r><errorMsg><displayMsg>비밀번호가 일치하지 않습니다.</displayMsg>
        <displayPostion>PW</displayPostion></errorMsg></r>)");
    app.launch();
    app.advance(1.5s);
    app.shoot("start-splash");
    app.advance(0.5s);
    app.shoot("start-update");
    app.tap("closeBtn");
    app.shoot("login");
    // Holding the reply keeps the login busy long enough for a picture. The release then delivers
    // the refusal set above, so the hold must come before logIn.
    app.service.hold("url_loginChk");
    app.logIn();
    app.advance(0.5s);
    app.shoot("login-busy");
    app.service.release("url_loginChk");
    app.shoot("login-refused");
});

const Scene permission("start-permission", [](Studio& app) {
    app.device.permission = harness::FakeDevice::Refused;
    app.launch();
    app.advance(1s);
    app.shoot("start-permission");
});

const Scene dialogs("dialogs", [](Studio& app) {
    app.open(Data::CONTENT_MAIN);
    app.shoot("other-start-page");
    // The dialogs are added one after another with no step here to close the previous one, so
    // their order is part of the pictures.
    popups().addPopup(PopupContainer::POPUP_NETWORK);
    app.shoot("dialog-network");
    popups().addPopup(PopupContainer::POPUP_RESET);
    app.shoot("dialog-reset");
    popups().addMessage("이용약관에 동의해주세요.");
    app.shoot("dialog-message");
    popups().addMessage("단어 리스트의 마지막입니다.", {true, "다시보기", true, "리스트보기"});
    app.shoot("dialog-message-buttons");
    popups().addBossPopup();
    app.shoot("dialog-boss-pause");
    popups().addLevelUP("/pic/150x150/none/1F3C5.png", "8");
    app.shoot("dialog-level-up");
});

const Scene wordVideo("word-video", [](Studio& app) {
    app.open(Data::CONTENT_MAIN);
    // Both callbacks do nothing, as the scene needs only the video itself.
    rootOwner().create<WordVideoHost>([] {}, [] {}).open();
    app.advance(1.1s);
    app.shoot("word-video");
    app.tap("repeatBtn");
    app.advance(0.2s);
    app.tap("hitVideo");
    app.advance(0.2s);
    app.shoot("word-video-paused");
});

} // namespace
} // namespace pelinor::gallery
