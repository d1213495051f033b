/*
 * Runs the video overlay between the screen's two callbacks, one opening at a time. Without a
 * video stream, open() shows a popup and leaves the screen as it was.
 */
#include "myWord/components/WordVideoHost.h"

#include "common/Screen.h"
#include "myWord/components/MyWordVideo.h"

namespace pelinor {

WordVideoHost::WordVideoHost(std::function<void()> onOpen, std::function<void()> onClose)
    : onOpen_(std::move(onOpen)), onClose_(std::move(onClose))
{
}

void WordVideoHost::open()
{
    MyWordVideo& overlay = MyWordVideo::getInstance();
    if (!overlay.isVideoStream())
        return popups().addPopup(PopupContainer::POPUP_STREAM_NOT_FOUND);
    if (std::exchange(isOpen_, true))
        return;

    busy().addLoading();
    onOpen_();
    listen(overlay, MyWordVideo::VIDEO_READY_COMPLETE, [&overlay] {
        busy().removeLoading();
        overlay.resumeVideo();
    });
    listen(overlay, MyWordVideo::VIDEO_PLAY_COMPLETE, [this] { close(); });
    // Sends the request, so the listeners are attached before it.
    overlay.setPosition();
    screens().addOverlay(overlay);
}

void WordVideoHost::close()
{
    isOpen_ = false;
    MyWordVideo::destroyInstance();
    // The learner may go back before the movie is ready, with the loading sign still up.
    busy().removeLoading();
    onClose_();
}

void WordVideoHost::onDestroy()
{
    if (isOpen_)
        MyWordVideo::destroyInstance();
}

} // namespace pelinor
