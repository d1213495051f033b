// What the episode's movie stage and the word video share around the player: the script lines,
// the flying word bubble, the tap that pauses, the repeat toggle and the return from the
// background. Its origin is the centre of the frame, and its art is a MovieView.qml.
#pragma once

#include "common/components/VideoComponent.h"
#include "common/components/WordBubble.h"
#include "runtime/net/Xml.h"

namespace pelinor {

class MovieView : public Clip {
public:
    // False once the server has said that it lacks the movie. A server that is away only delays it.
    bool isVideoStream() const { return isVideoStream_; }

protected:
    explicit MovieView(Art art);

    // Connects and pre-rolls. `record` gives the bubble its `expression` and `vocaBox`.
    void loadMovie(const QString& path, const Xml& record);
    void showScript(const QString& englishHtml, const QString& koreanHtml);
    void hookTap();
    void unhookTap() { tapHook_.cancel(); }
    // Gives the tap to another area, whether it is hooked yet or not.
    void moveTapTo(Node& area);
    // Shows the toggle, switched off.
    void hookRepeat();
    // Real playback from where the movie stands, whatever taps and returns came before.
    void startMovie();

    virtual void onMovieReady() = 0;
    // The movie has ended with repeat off.
    virtual void onMovieEnd() = 0;
    // The movie can't be played, now or ever. Comes once, at any time after loadMovie().
    virtual void onMovieMissing() = 0;

    void onDestroy() override;

private:
    void loseMovie();
    void startCueCheck();
    void checkCue();
    void tap();
    void showPlaying(bool isPlaying);
    void endOrRepeat();
    void rewind();
    void restartSoon();
    void waitAfterReturn();

    Ref<VideoComponent> player_;
    WordBubble& bubble_ = create<WordBubble>();
    Clip& playMc_ = child("playMc");
    Node* tapArea_ = &child("hitVideo");
    Xml vocaBox_;
    int bubbleID_ = 0; // Which of the two cues is pending.
    bool isVideoStream_ = true;
    bool isPlay_ = true;
    bool isActivate_ = false; // The app came back, and no tap has followed yet.
    bool holdsTweens_ = false;
    Handle tapHook_;
    Handle cueCheck_;
    Handle restart_;
};

} // namespace pelinor
