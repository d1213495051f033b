// Plays the mix on the default audio device, from a thread of its own so that a busy app thread
// leaves no gaps. It lets go of the device after a while of silence.
#pragma once

#include <QThread>

#include <atomic>
#include <memory>

namespace pelinor {

class Mixer;

class Speaker {
public:
    explicit Speaker(Mixer& mixer);
    ~Speaker();

    // There is something to play again.
    void wake();
    // False when there is no device, or it has failed.
    bool isWorking() const { return working_; }

private:
    class Output;

    std::atomic<bool> working_ = false;
    QThread thread_;
    Output* output_; // Lives on the thread, and is deleted when that ends.
};

} // namespace pelinor
