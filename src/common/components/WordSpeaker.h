// Speaks a word, and lets its sound wave dance for a second from the moment the voice is heard.
#pragma once

#include "runtime/display/Clip.h"

namespace pelinor {

class WordSpeaker : public Clip {
public:
    static constexpr Event<> WORD_END{"WORD_END"};
    static constexpr Event<> WORD_FAIL{"WORD_FAIL"};
    static constexpr Event<> WAVE_END{"WAVE_END"};

    using Clip::Clip;

    void speak(const QString& mediaPath);
    // Without an event.
    void stop();

private:
    void onDestroy() override { stop(); }
    void dance();
    void end(Event<> event);

    bool isSpeaking_ = false;
};

} // namespace pelinor
