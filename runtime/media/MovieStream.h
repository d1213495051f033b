// Plays one movie, picture and sound in step, on the clock. What has been downloaded is kept, so
// restarting and seeking need no server. A server that refuses, stays silent or breaks off before
// the whole movie has come is only waited for, however long: the movie stands at its last picture
// and connects again every second or so, and plays on once a connection holds. Destroying it never
// waits for the network.
#pragma once

#include "runtime/core/Object.h"
#include "runtime/media/Codecs.h"
#include "runtime/media/Voice.h"

namespace pelinor {

class MovieStream : public Object {
public:
    // The server has answered, the first time. NOT_FOUND may follow.
    static constexpr Event<> CONNECTED{"CONNECTED"};
    // The server says that it has no movie of that name, or the package has no such file.
    static constexpr Event<> NOT_FOUND{"NOT_FOUND"};
    // The movie is larger than the app takes, and all that was taken of it has been played.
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

    // Where the download stands. A connection is Connecting until it ends; then, unless the movie
    // has all come or the server lacks it, the next one is made after a rest.
    enum class Step { Connecting, Resting, Ended, Missing };

    MovieStream(const MovieAddress& address, MovieConnector connect);

    void onDestroy() override;
    void connect();
    void watchForStall();
    void onConnectionEnd(bool isFull);
    void takeNews();
    Duration rest() const;
    void wake();
    void tick();
    void decodeAhead();
    void showDuePicture();
    bool isWhole() const;
    double endTime() const;
    void stopWith(Event<> event);

    MovieAddress address_;
    MovieConnector connect_;
    Step step_ = Step::Connecting;
    bool isAnswered_ = false;            // CONNECTED has gone out.
    std::shared_ptr<Download> download_; // The latest connection.
    size_t replayed_ = 0; // Packets that the latest connection sends again, to be passed over.
    Time heardAt_;        // The latest connection began, or last brought a packet.
    Time lastGain_;       // A packet not held before last came, or the movie was made.
    Handle watch_;        // Closes a connection that has gone silent.
    Handle again_;
    std::vector<Packet> packets_;
    std::optional<double> duration_;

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
