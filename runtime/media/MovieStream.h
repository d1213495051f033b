// Plays one movie, picture and sound in step, on the clock. What has been downloaded is kept, so
// restarting and seeking need no server. A connection that is refused or breaks off before the
// whole movie has come is made again each second, and the movie stands at its last picture
// meanwhile. Destroying it never waits for the network.
#pragma once

#include "runtime/core/Object.h"
#include "runtime/media/Codecs.h"
#include "runtime/media/Voice.h"

namespace pelinor {

class MovieStream : public Object {
public:
    // The server has answered, the first time. NOT_FOUND may follow.
    static constexpr Event<> CONNECTED{"CONNECTED"};
    // The server says that it has no movie of that name.
    static constexpr Event<> NOT_FOUND{"NOT_FOUND"};
    // No server has answered for the longest silence that the app waits through.
    static constexpr Event<> CONNECTION_FAILED{"CONNECTION_FAILED"};
    // The movie stopped short, nothing more of it came for the longest silence, and all that did
    // come has been played. Also when what came was no movie.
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
    void download();
    void onDownloadEnd();
    bool isSilent() const;
    void giveUp();
    void wake();
    void tick();
    void collectDownload();
    bool judgeDownload();
    void decodeAhead();
    void showDuePicture();
    bool isWhole() const;
    double endTime() const;
    void stopWith(Event<> event);

    MovieAddress address_;
    MovieConnector connect_;
    std::shared_ptr<Download> download_; // The latest connection.
    Handle again_;
    size_t replayed_ = 0; // Packets that the latest connection sends again, to be passed over.
    std::vector<Packet> packets_;
    std::optional<double> duration_;
    bool answered_ = false;
    bool connected_ = false;
    bool notFound_ = false;
    bool downloadEnded_ = false; // Nothing more will come.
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
