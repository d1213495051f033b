/*
 * Keeps a queue of sample buffers that one thread fills and another mixes from, under one lock.
 * `offset_` counts the floats already played of the front buffer, which is dropped when used up.
 */
#include "runtime/media/Voice.h"

namespace pelinor {

void Voice::enqueue(Samples samples)
{
    const std::scoped_lock lock(mutex_);
    queue_.push_back(std::move(samples));
}

void Voice::close()
{
    const std::scoped_lock lock(mutex_);
    closed_ = true;
}

bool Voice::hasEnded() const
{
    const std::scoped_lock lock(mutex_);
    return closed_ && queue_.empty();
}

double Voice::queuedSeconds() const
{
    const std::scoped_lock lock(mutex_);
    size_t count = 0;
    for (const Samples& samples : queue_)
        count += samples->size();
    // The front buffer was counted whole: 88200 floats queued, with 44100 of them played, leave
    // 0.5 seconds.
    return double(count - offset_) / (kSampleRate * kChannels);
}

void Voice::playInto(std::span<float> mix)
{
    // Leaves the queue and offset alone, so the sound resumes where it was.
    if (paused)
        return;
    const float gain = volume;
    const std::scoped_lock lock(mutex_);
    while (!mix.empty() && !queue_.empty()) {
        const std::vector<float>& samples = *queue_.front();
        const size_t count = std::min(mix.size(), samples.size() - offset_);
        const float* from = samples.data() + offset_;
        float* to = mix.data();
        for (size_t i = 0; i < count; ++i)
            to[i] += from[i] * gain;
        mix = mix.subspan(count);
        offset_ += count;
        if (offset_ == samples.size()) {
            queue_.pop_front();
            offset_ = 0;
        }
    }
}

} // namespace pelinor
