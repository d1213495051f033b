/*
 * Keeps weak references to the voices and sums the living ones into a buffer on request. A timer
 * runs while there are voices: it renders in the speaker's stead when none is working, then lets
 * voices report progress. The mutex guards the voice list and the waveform, which rendering shares
 * with other threads.
 */
#include "runtime/media/Mixer.h"

#include "runtime/Runtime.h"
#include "runtime/media/Speaker.h"
#include "runtime/time/Scheduler.h"

#include <algorithm>

namespace pelinor {
namespace {

constexpr Duration kTick = 20ms;

int64_t framesUpTo(Time moment)
{
    // Ticks subtract two such totals, so rounding doesn't add up over time.
    return moment * kSampleRate / 1s;
}

} // namespace

Mixer::Mixer(bool useSpeaker) : speaker_(useSpeaker ? std::make_unique<Speaker>(*this) : nullptr) {}

Mixer::~Mixer() = default;

std::shared_ptr<Voice> Mixer::addVoice(const QString& name)
{
    auto voice = std::make_shared<Voice>(name);
    {
        const std::scoped_lock lock(mutex_);
        std::erase_if(voices_, [](const auto& each) { return each.expired(); });
        voices_.push_back(voice);
    }
    if (!ticking_.isActive()) {
        // Set before the timer starts, so that the idle time before it isn't rendered.
        lastTick_ = scheduler().now();
        ticking_ = every(kTick, [this] { tick(); });
        if (speaker_)
            speaker_->wake();
    }
    dispatch(VOICE_ADDED, name);
    return voice;
}

std::vector<std::shared_ptr<Voice>> Mixer::voices() const
{
    const std::scoped_lock lock(mutex_);
    std::vector<std::shared_ptr<Voice>> held;
    for (const auto& each : voices_) {
        if (auto voice = each.lock())
            held.push_back(std::move(voice));
    }
    return held;
}

Mixer::Waveform Mixer::waveform() const
{
    const std::scoped_lock lock(mutex_);
    return waveform_;
}

void Mixer::render(std::span<float> mix)
{
    std::memset(mix.data(), 0, mix.size_bytes());
    // `voices()` takes the mutex itself, so it must be called before the lock below.
    for (const auto& voice : voices())
        voice->playInto(mix);

    const std::scoped_lock lock(mutex_);
    // A mix of 100 frames shifts the waveform by 100; one of 1000 replaces it with its last 256.
    const size_t fresh = std::min(mix.size() / kChannels, waveform_.size());
    const std::span<const float> tail = mix.last(fresh * kChannels);
    std::shift_left(waveform_.begin(), waveform_.end(), ptrdiff_t(fresh));
    for (size_t i = 0; i < fresh; ++i)
        waveform_[waveform_.size() - fresh + i] = std::clamp(tail[i * kChannels], -1.f, 1.f);
}

void Mixer::tick()
{
    const Time now = scheduler().now();
    const int64_t frames = framesUpTo(now) - framesUpTo(std::exchange(lastTick_, now));
    if (frames > 0 && !(speaker_ && speaker_->isWorking())) {
        // After a long gap at most one second is rendered.
        unheard_.resize(size_t(std::min<int64_t>(frames, kSampleRate)) * kChannels);
        render(unheard_);
    }
    for (const auto& voice : voices()) {
        // A copy, so the callback may be replaced while it runs.
        if (const auto report = voice->onPlayed)
            report();
    }
    if (voices().empty()) {
        ticking_.cancel();
        const std::scoped_lock lock(mutex_);
        waveform_ = {};
    }
}

} // namespace pelinor
