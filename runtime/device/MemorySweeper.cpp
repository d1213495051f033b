#include "runtime/device/MemorySweeper.h"

#include "runtime/Runtime.h"
#include "runtime/core/Workers.h"
#include "runtime/display/Stage.h"

#include <QQuickWindow>

#include <malloc.h>

namespace pelinor {
namespace {

constexpr std::chrono::milliseconds kStillAfter = 100ms;

// Left to itself, the allocator raises these limits and then keeps every freed picture.
void pinAllocatorLimits()
{
    constexpr int kLimit = 128 << 10;
    mallopt(M_MMAP_THRESHOLD, kLimit);
    mallopt(M_TRIM_THRESHOLD, kLimit);
}

} // namespace

MemorySweeper::MemorySweeper(QQuickWindow& window)
{
    rootOwner().listen(stage(), Stage::FIRST_PICTURE, [] { pinAllocatorLimits(); });

    // The renderer frees what a frame has replaced, such as an outgrown sheet of glyphs, only in
    // the next frame. So each burst of drawing is closed with one more.
    stillness_.setSingleShot(true);
    stillness_.setInterval(kStillAfter);
    stillness_.callOnTimeout([this, &window] {
        isClosingFrame_ = true;
        window.update();
    });
    QObject::connect(&window, &QQuickWindow::frameSwapped, &stillness_, [this] { onFrame(); });
}

void MemorySweeper::onFrame()
{
    if (!std::exchange(isClosingFrame_, false))
        return stillness_.start();
    const auto trim = [] { return malloc_trim(0); };
    workers().run(rootOwner(), Workers::Parallel, trim, [](int) {});
}

} // namespace pelinor
