#include "myWord/components/MyWordVideo.h"

#include "common/Screen.h"

namespace pelinor {

void MyWordVideo::setPosition(double x, double y)
{
    moveTo(x, y);
    child<KovBtn>("backBtn").withPressTween().onClickWithSound([this] { onPlayComplete(); });
    hookTap();
    hookRepeat();

    data().prevContent = std::exchange(data().currentContent, Data::CONTENT_MY_WORDVIDEO);
    const bool isCourseWord = data().prevContent == Data::CONTENT_SELECT_WORD_KNOW;
    const Id request =
        isCourseWord ? Data::CONTENT_SELECT_WORD_KNOW_VIDEO : Data::CONTENT_MY_WORDVIDEO;
    xmlLoader().onLoad(request);
    // The network dialog's retry asks under the overlay's own id, whichever was sent first.
    listen(xmlLoader(), XMLLoader::LOAD_COMPLETE, [this, request](const Reply& reply) {
        if (reply.request == request || reply.request == Data::CONTENT_MY_WORDVIDEO)
            show(reply.xml);
    });
}

void MyWordVideo::show(const Xml& reply)
{
    unlisten(xmlLoader());
    showScript(reply["scriptEng"].text(), reply["scriptKor"].text());
    loadMovie(reply["vocaMovies"]["vocaMovie"].text(), reply);
}

// The overlay has nothing more to show once the learner has read why.
void MyWordVideo::onMovieMissing()
{
    popups().addPopup(PopupContainer::POPUP_STREAM_NOT_FOUND);
    listen(popups(), PopupContainer::POPUP_EVENT_CONFIRM, [this] { onPlayComplete(); });
}

void MyWordVideo::onPlayComplete()
{
    if (std::exchange(hasEnded_, true))
        return;
    data().currentContent = data().prevContent;
    dispatch(VIDEO_PLAY_COMPLETE);
}

} // namespace pelinor
