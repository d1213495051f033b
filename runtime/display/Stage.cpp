/*
 * Sets up the window with the stage as its root item, keeps that item scaled and centred, and
 * works out whether the app is in use. The window's signals lead to fitWindow() and heedUse(), and
 * the latter hands its result to setActive(), which dispatches only changes. The connections have
 * the router as their context, so they end when it is destroyed.
 */
#include "runtime/display/Stage.h"

#include "runtime/display/Library.h"
#include "runtime/display/PointerRouter.h"
#include "runtime/display/SoftKeyboard.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>

namespace pelinor {

StageHousing::StageHousing()
    : library_(std::make_unique<Library>()), window_(std::make_unique<QQuickWindow>())
{
}

StageHousing::~StageHousing() = default;

Stage::Stage() : router_(std::make_unique<PointerRouter>(*this))
{
    keyboard_ = std::make_unique<SoftKeyboard>(*this);
    setName("stage");
    setSize(kWidth, kHeight);
    item().setClip(true);
    // Scaling from the top left leaves the item's position alone, so fitWindow() can use the
    // margins as coordinates.
    item().setTransformOrigin(QQuickItem::TopLeft);
    item().setParentItem(window_->contentItem());

    window_->setColor(Qt::black);
    window_->resize(kWidth, kHeight);
    window_->setMinimumSize({kWidth / 4, kHeight / 4});
    fitWindow();

    QQuickWindow* window = window_.get();
    QObject::connect(window, &QWindow::widthChanged, router_.get(), [this] { fitWindow(); });
    QObject::connect(window, &QWindow::heightChanged, router_.get(), [this] { fitWindow(); });
    QObject::connect(window, &QWindow::screenChanged, router_.get(), [this] { fitWindow(); });
    // Qt may emit frameSwapped from its render thread, so the call is queued to the router's
    // thread. The single shot keeps later frames from dispatching it again.
    QObject::connect(
        window, &QQuickWindow::frameSwapped, router_.get(), [this] { dispatch(FIRST_PICTURE); },
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    QObject::connect(window, &QWindow::visibilityChanged, router_.get(), [this] { heedUse(); });
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, router_.get(),
                     [this] { heedUse(); });
}

Stage::~Stage()
{
    // The keyboard is held by a base that is destroyed last, so it must stop calling into the
    // stage before the rest comes down.
    keyboard_->stop();
}

QSize Stage::openingSize(QSize room)
{
    if (room.isEmpty())
        return {kWidth, kHeight};
    // The 1.0 keeps a large room from enlarging the window. A room of 568 x 640 gives a scale of
    // 0.5 and so a size of 568 x 320.
    const double scale =
        std::min({1.0, double(room.width()) / kWidth, double(room.height()) / kHeight});
    return {int(kWidth * scale), int(kHeight * scale)};
}

void Stage::openWindow()
{
    if (const QScreen* screen = window_->screen()) {
        const QRect room = screen->availableGeometry();
        QRect place({}, openingSize(room.size()));
        place.moveCenter(room.center());
        window_->setGeometry(place);
    }
    window_->show();
}

void Stage::fitWindow()
{
    // The tighter side sets the scale and the other gets equal margins: a window of 2272 x 1400
    // gives a scale of 2, a picture 1280 high and a top margin of 60.
    const QSizeF room = window_->size();
    const double scale = std::min(room.width() / kWidth, room.height() / kHeight);
    item().setScale(scale);
    moveTo(std::round((room.width() - kWidth * scale) / 2),
           std::round((room.height() - kHeight * scale) / 2));
    // Comes after setScale(), because pixelRatio() reads the item's scale.
    library_->setPixelRatio(pixelRatio());
}

void Stage::heedUse()
{
    // Qt's application state follows the focus across all of the app's windows, so that a popup
    // of its own taking the focus leaves it active. A window that has never had the focus has
    // not lost it: until then only its being shown counts.
    const bool inUse = QGuiApplication::applicationState() == Qt::ApplicationActive;
    const QWindow::Visibility visibility = window_->visibility();
    const bool shown = visibility != QWindow::Minimized && visibility != QWindow::Hidden;
    hasBeenInUse_ = hasBeenInUse_ || (inUse && shown);
    setActive(shown && (inUse || !hasBeenInUse_));
}

void Stage::setActive(bool active)
{
    // active_ starts as true, so the first event can only be DEACTIVATE.
    if (std::exchange(active_, active) == active)
        return;
    // Ends a hover or press first, so listeners hear ROLL_OUT and POINTER_LEAVE before DEACTIVATE.
    if (!active)
        router_->leave();
    dispatch(active ? ACTIVATE : DEACTIVATE);
}

double Stage::pixelRatio() const
{
    return item().scale() * window_->devicePixelRatio();
}

QSize Stage::largestPixels(QSizeF points) const
{
    double ratio = std::max(1.0, pixelRatio());
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QSizeF room = screen->size();
        // A screen of 2272 x 1280 with a device ratio of 2 gives 2 * 2 = 4, so 10 x 5 points take
        // up to 40 x 20 pixels.
        ratio = std::max(ratio, std::min(room.width() / kWidth, room.height() / kHeight) *
                                    screen->devicePixelRatio());
    }
    return {int(std::ceil(points.width() * ratio)), int(std::ceil(points.height() * ratio))};
}

QPointF Stage::pointerPosition() const
{
    return router_->position();
}

void Stage::clearFocus()
{
    item().forceActiveFocus();
}

} // namespace pelinor
