/*
 * Pictures sign-up, login and settings by tapping and typing as a user would, with time moved on
 * by hand between steps.
 */
#include "Gallery.h"

namespace pelinor::gallery {
namespace {

const Scene signUp("account-sign-up", [](Studio& app) {
    app.open(Data::CONTENT_JOIN);
    app.advance(0.1s);
    app.tap("btn0");
    app.shoot("sign-up");
    app.tap("pwText2");
    app.type("secret");
    app.advance(0.4s);
    app.shoot("sign-up-typing");
    // Adds a Hangul syllable to the Latin letters already typed, which leads to the refused
    // picture.
    app.type("한");
    app.shoot("sign-up-refused");
});

// As on a phone, whose soft keyboard covers the bottom of the screen.
const Scene softKeyboard("account-soft-keyboard", [](Studio& app) {
    // Set before launch, so the login page meets the keyboard from the start.
    app.keyboard.isPresent = true;
    app.launch();
    // Waits for the button itself, not for a fixed time, because the tap needs the login page.
    app.advanceUntil([&app] { return app.shows("loginBtn"); });
    app.tap("pwText");
    app.advance(0.2s);
    app.shoot("login-keyboard");
    app.open(Data::CONTENT_JOIN);
    app.advance(0.1s);
    app.tap("pwText2");
    app.advance(0.4s);
    app.shoot("sign-up-keyboard");
});

const Scene settings("account-settings", [](Studio& app) {
    app.open(Data::CONTENT_SETUP);
    app.shoot("settings");
    app.tap("cardBtn_auto");
    app.shoot("settings-auto-play");
});

} // namespace
} // namespace pelinor::gallery
