// Sums every sound that plays. A speaker draws the mix at its own pace; without one the mixer
// plays silently on the clock, so that sounds still take their time and come to their end.
#pragma once

#include "runtime/core/Object.h"
#include "runtime/media/Voice.h"

#include <array>

namespace pelinor {

class Speaker;

class Mixer : public Object {
public:
    // Carries the voice's name.
    static constexpr Event<QString> VOICE_ADDED{"VOICE_ADDED"};

    using Waveform = std::array<float, 256>;

    explicit Mixer(bool useSpeaker);
    ~Mixer() override;

    // The voice is in the mix for as long as its caller holds it.
    std::shared_ptr<Voice> addVoice(const QString& name);
    std::vector<std::shared_ptr<Voice>> voices() const;
    // The last samples of the left channel.
    Waveform waveform() const;

    // Fills `mix` with the next samples. May be called from any thread.
    void render(std::span<float> mix);

private:
    void tick();

    mutable std::mutex mutex_;
    std::vector<std::weak_ptr<Voice>> voices_;
    Waveform waveform_{};
    std::vector<float> unheard_;
    Time lastTick_{};
    Handle ticking_;
    std::unique_ptr<Speaker> speaker_;
};

} // namespace pelinor
