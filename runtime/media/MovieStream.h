// Plays one movie, picture and sound in step, on the clock. What has been downloaded is kept, so
// restarting and seeking need no server. Destroying it never waits for the network.
#pragma once

#include "runtime/core/Object.h"
#include "runtime/media/Codecs.h"
#include "runtime/media/Voice.h"

namespace pelinor {

class MovieStream : public Object {
public:
    // The server has answered. NOT_FOUND may follow.
    static constexpr Event<> CONNECTED{"CONNECTED"};
    static constexpr Event<> NOT_FOUND{"NOT_FOUND"};
    static constexpr Event<> CONNECTION_FAILED{"CONNECTION_FAILED"};
    // What came was no movie, or it stopped short and all of it has been played.
    static constexpr Event<> BROKEN{"BROKEN"};
    // The time now equals the duration.
    static constexpr Event<> COMPLETE{"COMPLETE"};
    static constexpr Event<QImage> PICTURE{"PICTURE"};

    // Plays as soon as it can, unless it is paused first.
    explicit MovieStream(const MovieAddress& address);
    // A movie of the package, such as "video/sample.flv".
    explicit MovieStream(const QString& packagedPath);
    ~MovieStream() override;

    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    // Shows the picture at that time, also when paused.
    void seek(double seconds);
    void setVolume(double volume);

    double time() const { return time_; }
    std::optional<double> duration() const { return duration_; }

private:
    struct Download;
    struct Decoding;

    MovieStream(const MovieAddress& address, MovieConnector connect);

    void onDestroy() override;
    void wake();
    void tick();
    bool collectDownload();
    void decodeAhead();
    void showDuePicture();
    bool isWhole() const;
    double endTime() const;
    void stopWith(Event<> event);

    QString name_;
    std::shared_ptr<Download> download_;
    std::vector<Packet> packets_;
    std::optional<double> duration_;
    bool connected_ = false;
    bool downloadEnded_ = false;
    Time lastArrival_;

    // Begun afresh by each seek.
    std::shared_ptr<Decoding> decoding_;
    Handle decodeJob_;
    size_t nextPacket_ = 0;
    double decodedUpTo_ = 0;
    bool drained_ = false;
    bool pictureShown_ = false;
    std::deque<TimedPicture> pictures_;
    std::shared_ptr<Voice> voice_;

    double time_ = 0;
    double volume_ = 1;
    bool paused_ = false;
    Time lastTick_{};
    Handle ticking_;
};

} // namespace pelinor
