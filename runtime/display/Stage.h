// The root of the display tree: 1136 x 640 points, scaled to show all of it in the window.
#pragma once

#include "runtime/display/Node.h"

class QQuickWindow;

namespace pelinor {

class Library;
class PointerRouter;
class SoftKeyboard;

// A base of Stage, so that the library, the window and the keyboard outlive every node on the
// stage.
struct StageHousing {
    StageHousing();
    ~StageHousing();

    std::unique_ptr<Library> library_;
    std::unique_ptr<QQuickWindow> window_;
    std::unique_ptr<SoftKeyboard> keyboard_;
};

class Stage : private StageHousing, public Node {
public:
    static constexpr int kWidth = 1136;
    static constexpr int kHeight = 640;

    // The app went to the background, and is back: its window was minimised or hidden, or another
    // program's window took the focus, and then the window is in use again. They strictly
    // alternate.
    static constexpr Event<> DEACTIVATE{"DEACTIVATE"};
    static constexpr Event<> ACTIVATE{"ACTIVATE"};
    // The window shows its first picture: the moment for slow start-up work that can wait.
    static constexpr Event<> FIRST_PICTURE{"FIRST_PICTURE"};
    // No release follows a press when the pointer has left.
    static constexpr Event<> POINTER_LEAVE{"POINTER_LEAVE"};

    // Bitmaps made at the best quality stay smooth however far they are shrunk.
    enum class Quality { Medium, Best };

    Stage();
    ~Stage() override;

    Library& library() { return *library_; }
    QQuickWindow& window() { return *window_; }
    const PointerRouter& router() const { return *router_; }
    SoftKeyboard& keyboard() { return *keyboard_; }

    // The window to open in a room of this size: the stage's own size, shrunk to the stage's shape
    // where the room is smaller, so that no part of the stage starts off the screen.
    static QSize openingSize(QSize room);
    // Shows the window at its opening size, in the middle of its screen.
    void openWindow();

    double pixelRatio() const;
    // The pixels that so many points of the stage take at most: in the largest window that a
    // screen allows, and never fewer than in this window or one point to a pixel.
    QSize largestPixels(QSizeF points) const;
    QPointF pointerPosition() const;
    Quality quality() const { return quality_; }
    void setQuality(Quality quality) { quality_ = quality; }
    // Takes the keyboard focus from any input field, which closes a soft keyboard.
    void clearFocus();

private:
    void fitWindow();
    void heedUse();
    void setActive(bool active);

    std::unique_ptr<PointerRouter> router_;
    Quality quality_ = Quality::Best;
    bool active_ = true;
    bool hasBeenInUse_ = false;
};

} // namespace pelinor
