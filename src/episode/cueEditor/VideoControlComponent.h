// An author's panel over the episode's movie: scrub the movie, pick the word bubble's two cue times
// and its start and end points, and save them. No screen of this edition opens it.
#pragma once

#include "runtime/core/Singleton.h"
#include "runtime/display/Clip.h"

namespace pelinor {

class InputField;

class VideoControlComponent : public Clip, public Singleton<VideoControlComponent> {
public:
    VideoControlComponent();

    void setPosition(double x, double y);
    // Start and stop following the movie; neither starts or stops the movie itself.
    void play();
    void stop();
    // Selects the first cue time.
    void isTimeReset() { selectCue(0); }

    // The fields: seconds, and percent of the frame. An empty one is 0.
    double time() const;
    double time2() const;
    QPointF startPoint() const;
    QPointF endPoint() const;
    void setTime(double seconds);
    void setTime2(double seconds);
    void setStartPoint(QPointF percent);
    void setEndPoint(QPointF percent);

private:
    using FieldPair = std::array<InputField*, 2>;

    FieldPair numberFields(const char* first, const char* second);
    void hookFields();
    void selectCue(size_t cue);
    void showTime(double seconds);
    void showTimeAndCursor(double seconds);
    // Returns the time at the cursor.
    double moveCursor(double x);
    void seekToShownTime();
    void jumpToPointer();
    void togglePlay();
    void startDrag();
    void endDrag();
    void save();
    void showOutcome(bool isSaved);

    Clip& cursor_ = child("cursor");
    FieldPair times_ = numberFields("inputTime", "inputTime2");
    FieldPair start_ = numberFields("inputStartX", "inputStartY");
    FieldPair end_ = numberFields("inputEndX", "inputEndY");
    size_t cue_ = 0;
    double grip_ = 0; // How far right of the cursor the pointer took hold of it.
    Handle following_;
    Handle dragging_;
    Handle outcome_;
};

} // namespace pelinor
