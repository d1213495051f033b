// One sound in the mix. The app's thread feeds and steers it while the speaker's thread plays it.
#pragma once

#include <QString>

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace pelinor {

// Samples are floats from -1 to 1, left and right in turn.
constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;
using Samples = std::shared_ptr<const std::vector<float>>;

class Voice {
public:
    explicit Voice(QString name) : name(std::move(name)) {}

    void enqueue(Samples samples);
    // Nothing more will be enqueued: the voice ends once its queue has been played.
    void close();
    bool hasEnded() const;
    double queuedSeconds() const;

    // Adds the next samples to `mix`.
    void playInto(std::span<float> mix);

    const QString name;
    std::atomic<float> volume = 1;
    std::atomic<bool> paused = false;
    // Called on the app's thread after each round of mixing.
    std::function<void()> onPlayed;

private:
    mutable std::mutex mutex_;
    std::deque<Samples> queue_;
    size_t offset_ = 0;
    bool closed_ = false;
};

} // namespace pelinor
