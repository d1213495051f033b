/*
 * Checks how the stage and its nodes route input, measure, draw and follow the window's state. The
 * tests build on one TestPanel clip, send input or window events through the harness, and compare
 * what listeners wrote to a shared list, or the pixels of a screenshot, with exact expectations.
 * Points are given in stage coordinates of 1136 by 640, which the window scales. Because the list
 * is shared, a test that checks it in steps either empties it between them or expects the whole
 * history.
 */
#include "Test.h"

#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"
#include "runtime/display/TextField.h"
#include "runtime/display/WebView.h"

#include "ForeignItem.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>
#include <qpa/qwindowsysteminterface.h>

namespace pelinor {
namespace {

class Display : public RigTest {
protected:
    // currentTarget is the node that was listened on, not the one hit, so a press on the button
    // that bubbles up is also written down as "PRESS row".
    void record(Node& node)
    {
        for (const auto event : {Node::PRESS, Node::RELEASE, Node::CLICK, Node::ROLL_OUT}) {
            panel.listen(node, event, [this, event](const PointerEvent& input) {
                heard << QString("%1 %2").arg(event.name.data(), input.currentTarget.name());
            });
        }
    }

    QStringList takeHeard() { return std::exchange(heard, {}); }

    Clip& panel = stage().add("TestPanel");
    QStringList heard;
};

TEST_F(Display, InputBubblesAndAClickNeedsPressAndReleaseOnOneNodeAtAnyWindowSize)
{
    record(panel.child("button"));
    record(panel.child("row"));
    resizeWindow({800, 600});
    // At 800 wide the stage is scaled to a height of about 450, which leaves 150 of the window's
    // 600. Half of that lies above, so the stage's top right corner lands at (800, 75).
    EXPECT_EQ(stage().item().mapToScene({1136, 0}), QPointF(800, 75));

    tapAt({130, 130});
    EXPECT_EQ(takeHeard(), (QStringList{"PRESS button", "PRESS row", "RELEASE button",
                                        "RELEASE row", "CLICK button", "CLICK row"}));
    // The drag ends off the button but still on the row. ROLL_OUT bubbles to the row, RELEASE
    // reaches the row alone, and there is no CLICK because press and release had different
    // targets.
    drag({130, 130}, {300, 130});
    EXPECT_EQ(takeHeard(), (QStringList{"PRESS button", "PRESS row", "ROLL_OUT button",
                                        "ROLL_OUT row", "RELEASE row"}));
}

TEST_F(Display, TheWindowOpensInTheStagesShapeAndNoLargerThanItsScreen)
{
    // The stage is shrunk to fit but never enlarged. For 800 by 600 the width decides: 800 * 640 /
    // 1136 is 450. For 1200 by 400 the height does: 400 * 1136 / 640 is 710.
    EXPECT_EQ(Stage::openingSize({1920, 1080}), QSize(1136, 640));
    EXPECT_EQ(Stage::openingSize({1136, 640}), QSize(1136, 640));
    EXPECT_EQ(Stage::openingSize({800, 600}), QSize(800, 450));
    EXPECT_EQ(Stage::openingSize({1200, 400}), QSize(710, 400));

    stage().openWindow();
    const QRect room = stage().window().screen()->availableGeometry();
    // On a wider screen the size would be the stage's own, and the check below would not show that
    // the screen limits it.
    ASSERT_LT(room.width(), Stage::kWidth) << "this needs a screen narrower than the stage";
    EXPECT_EQ(stage().window().size(), Stage::openingSize(room.size()));
}

TEST_F(Display, ATouchIsRoutedLikeTheMouse)
{
    record(panel.child("button"));
    QPointingDevice screen("screen", 1, QInputDevice::DeviceType::TouchScreen,
                           QPointingDevice::PointerType::Finger, QInputDevice::Capability::Position,
                           2, 0);
    // Qt has to know the device before it delivers touches from it.
    QWindowSystemInterface::registerInputDevice(&screen);
    for (const auto state : {QEventPoint::Pressed, QEventPoint::Released}) {
        QWindowSystemInterface::TouchPoint finger;
        finger.state = state;
        // The window system reports global positions. The area of 2 by 2 is centred on (130, 130),
        // the point of the button that the mouse test taps.
        finger.area = QRectF(stage().window().mapToGlobal(QPointF(129, 129)), QSizeF(2, 2));
        QWindowSystemInterface::handleTouchEvent(&stage().window(), &screen, {finger});
        settle();
    }
    EXPECT_EQ(heard, (QStringList{"PRESS button", "RELEASE button", "CLICK button"}));
}

TEST_F(Display, WhatIsHiddenMaskedOutOrCoveredTakesNoInput)
{
    int presses = 0;
    Clip& masked = panel.child("masked");
    panel.listen(masked, Node::PRESS, [&] { ++presses; });
    // Taps and tells whether exactly one press arrived, and sets the count back so that the next
    // call starts from zero.
    const auto reaches = [&](QPointF point) {
        tapAt(point);
        return std::exchange(presses, 0) == 1;
    };
    EXPECT_TRUE(reaches({550, 150}));
    EXPECT_FALSE(reaches({750, 150}));
    // Moving the mask uncovers x = 750, which was masked out a line before.
    panel.child("window").setX(700);
    EXPECT_TRUE(reaches({750, 150}));

    const std::vector<std::function<void(bool)>> obstacles{
        [&](bool on) { masked.setVisible(!on); },
        [&](bool on) { panel.setAlpha(on ? 0 : 1); },
        [&](bool on) { masked.setScale(on ? 0 : 1); },
        [&](bool on) { panel.setInputEnabled(!on); },
        [&](bool on) { panel.child("cover").setVisible(on); },
    };
    // Input must come back when the obstacle is lifted; that shows the obstacle alone was the
    // cause, and leaves the panel ready for the next.
    for (const auto& obstacle : obstacles) {
        obstacle(true);
        EXPECT_FALSE(reaches({750, 150}));
        obstacle(false);
        EXPECT_TRUE(reaches({750, 150}));
    }
    panel.setAlpha(0);
    // This overrides only the rule that a node with alpha 0 takes no input.
    panel.setInputWhileTransparent(true);
    EXPECT_TRUE(reaches({750, 150}));
}

TEST_F(Display, AClipIgnoresUnknownFramesAndMeasuresWhatItDraws)
{
    Clip& button = panel.child("button");
    // The label "on" is frame 2. The unknown label and the numbers 0 and 6, both out of range,
    // leave the clip there.
    button.gotoFrame("on");
    button.gotoFrame("sideways");
    button.gotoFrame(0);
    button.gotoFrame(6);
    EXPECT_EQ(button.currentFrame(), 2);

    panel.setVisible(false);
    Clip& row = panel.child("row");
    row.setScale(2);
    row.setRotation(90);
    // The extent is in the row's own coordinates, so neither scale nor rotation changes it, nor
    // does the hidden panel. Width and height are as the parent sees them: 300 by 100 doubled is
    // 600 by 200, and the quarter turn swaps the two.
    EXPECT_EQ(row.extent(), QRectF(-50, -20, 300, 100));
    EXPECT_EQ(QSizeF(row.width(), row.height()), QSizeF(200, 600));

    EXPECT_EQ(panel.optionalChild("absent"), nullptr);
    // This style starts the test program afresh for the death test instead of only forking, which
    // matters when other threads are running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // child() ends the program on a missing name, with a message naming both the parent and the
    // child; optionalChild() is for names that may be absent.
    EXPECT_DEATH(panel.child("absent"), "TestPanel.*absent");
}

TEST_F(Display, AWebPageTakesThePointerFromQtWhateverItsItemsAre)
{
    WebView& view = stage().add<WebView>("https://example.com/");
    view.setFrame({700, 250, 300, 200});
    TakenInput taken;
    addForeignItem(view.item(), taken);

    // The centre of the view's frame, which the foreign item fills.
    moveTo({850, 350});
    tapAt({850, 350});
    turnWheel({850, 350}, -2);
    EXPECT_EQ(taken.presses, 1);
    EXPECT_EQ(taken.wheelTurns, 2);
}

TEST_F(Display, ASnapshotTakesAnyAreaWithTransparency)
{
    // The area begins 50 points left of what the row draws. At half scale, pixel (10, 25) shows
    // point (-80, 30), outside the row and so transparent; pixel (40, 25) shows (-20, 30), inside
    // it.
    const QImage image = panel.child("row").snapshot({-100, -20, 200, 100}, 0.5);
    ASSERT_EQ(image.size(), QSize(100, 50));
    EXPECT_EQ(image.pixelColor(10, 25).alpha(), 0);
    EXPECT_EQ(image.pixelColor(40, 25), QColor(Qt::red));
}

TEST_F(Display, ServerHtmlOnlyFormatsAndPlainTextIsNeverMarkup)
{
    TextField& field = panel.child<TextField>("text");
    const QString picture = "<img src='" + service.url() + "/content/a.png'>";
    field.setText(picture);
    EXPECT_EQ(field.text(), picture);

    field.setText("a cat");
    const double plainWidth = field.textWidth();
    // Of this markup only the colour may remain: the link and the picture are dropped, and the
    // font size has no effect, so the text stays as wide as the plain one.
    field.setHtml("<a href='http://x'>a</a> <font color='#ff0000' size='7'>cat</font>" + picture);
    screenshot();
    EXPECT_EQ(field.text(), "a cat");
    EXPECT_NEAR(field.textWidth(), plainWidth, 2);
    const QString markup = field.item().property("text").toString();
    EXPECT_TRUE(markup.contains("#ff0000"));
    EXPECT_FALSE(markup.contains("http"));
}

TEST_F(Display, AShrunkenPictureIsSmoothAndRegainsItsDetailInALargerWindow)
{
    QImage stripes(256, 256, QImage::Format_RGB32); // Every fourth column is black.
    for (int x = 0; x < stripes.width(); ++x) {
        for (int y = 0; y < stripes.height(); ++y)
            stripes.setPixelColor(x, y, x % 4 == 0 ? Qt::black : Qt::white);
    }
    resizeWindow({568, 320});
    stage().add<Bitmap>(stripes).setSize(128, 128);
    // The window is half the stage's size, so 128 points are 64 pixels, and each covers four of
    // the 256 columns. One black and three white average to 255 * 3 / 4, or 191. Picking single
    // columns would give pure black or white.
    EXPECT_NEAR(screenshot().pixelColor(8, 8).red(), 191, 3);

    resizeWindow({2272, 1280});
    // At twice the stage's size 128 points are 256 pixels, one to a column, and column 8 is a
    // black one. The full picture must therefore have been kept.
    EXPECT_EQ(screenshot().pixelColor(8, 8), Qt::black);
}

TEST_F(Display, BackgroundAndReturnStrictlyAlternate)
{
    panel.listen(stage(), Stage::DEACTIVATE, [this] { heard << "away"; });
    panel.listen(stage(), Stage::ACTIVATE, [this] { heard << "back"; });
    // Minimising and hiding both mean away, and both ways of showing mean back; only the first of
    // each pair may be told.
    minimise();
    stage().window().hide();
    stage().window().showNormal();
    stage().window().showMaximized();
    EXPECT_EQ(heard, (QStringList{"away", "back"}));
}

TEST_F(Display, AnotherProgramsFocusIsTheBackgroundAndAWindowOfTheAppsOwnIsNot)
{
    panel.listen(stage(), Stage::DEACTIVATE, [this] { heard << "away"; });
    panel.listen(stage(), Stage::ACTIVATE, [this] { heard << "back"; });
    QWindow popup;
    popup.resize(100, 100);
    popup.show();
    popup.requestActivate();
    settle();
    // Without this, a popup that never got the focus would let the test pass for nothing.
    ASSERT_EQ(QGuiApplication::focusWindow(), &popup);
    focusBack();
    EXPECT_EQ(heard, QStringList());

    focusElsewhere();
    EXPECT_EQ(heard, QStringList{"away"});
    focusElsewhere();
    minimise();
    restore();
    focusElsewhere();
    focusBack();
    // The second loss of focus and the minimising add nothing to the first "away". restore() gives
    // the first "back", and the last two calls give the second pair.
    EXPECT_EQ(heard, (QStringList{"away", "back", "away", "back"}));
}

} // namespace
} // namespace pelinor
