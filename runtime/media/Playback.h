// One playing of an MP3 file. It starts as soon as it can (a remote file while it is still
// coming), stops when it is destroyed, and destroys itself after its end or a failure.
#pragma once

#include "runtime/core/Object.h"
#include "runtime/media/Voice.h"

namespace pelinor {

class Playback : public Object {
public:
    // The whole file has come and been decoded.
    static constexpr Event<> LOADED{"LOADED"};
    static constexpr Event<> COMPLETE{"COMPLETE"};
    static constexpr Event<> LOAD_FAILED{"LOAD_FAILED"};
    // The file came, but holds no sound.
    static constexpr Event<> UNPLAYABLE{"UNPLAYABLE"};

    enum Kind {
        Effect, // A packaged file; decoded once for the whole run.
        Music,  // A packaged file or a file: address; decoded as it plays, and loops.
        Remote  // An http or https address.
    };

    Playback(Kind kind, const QString& source, double volume);
    ~Playback() override;

    const QString& source() const { return source_; }
    void setVolume(double volume);
    void setPaused(bool paused);

private:
    class Mp3;

    void onDestroy() override;
    void load(Kind kind, const QByteArray& bytes);
    void playWhole(const Samples& samples);
    void decodeAhead();
    void decodeReceived();
    void end(Event<> event);

    QString source_;
    std::shared_ptr<Voice> voice_;
    std::shared_ptr<Mp3> music_;
    Handle decoding_;
    // A remote file: what has come of it, and how much of its sound the voice has been given.
    QByteArray received_;
    bool isReceived_ = false;
    size_t enqueuedSamples_ = 0;
};

} // namespace pelinor
