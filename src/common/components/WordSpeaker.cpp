/*
 * Plays a word through the shared SoundComponent and passes its outcome on as events of its own.
 */
#include "common/components/WordSpeaker.h"

#include "common/components/SoundComponent.h"
#include "runtime/time/Tween.h"

namespace pelinor {

void WordSpeaker::speak(const QString& mediaPath)
{
    isSpeaking_ = true;
    listenOnce(sound(), SoundComponent::WORD_SOUND_AUDIBLE, [this] { dance(); });
    listen(sound(), SoundComponent::WORD_SOUND_COMPLETE, [this] { end(WORD_END); });
    listen(sound(), SoundComponent::WORD_SOUND_FAIL, [this] { end(WORD_FAIL); });
    sound().playWord(mediaPath);
}

void WordSpeaker::stop()
{
    unlisten(sound());
    // The word channel is shared, so a speaker that isn't speaking must not cut off another's
    // word.
    if (std::exchange(isSpeaking_, false))
        sound().stopWord();
}

void WordSpeaker::dance()
{
    tween(*this, 1s).lastFrame().linear().onComplete([this] {
        gotoFrame(1);
        dispatch(WAVE_END);
    });
}

void WordSpeaker::end(Event<> event)
{
    // Stopping comes first, so that a listener may call speak() again from the event.
    stop();
    dispatch(event);
}

} // namespace pelinor
