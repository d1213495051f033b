/*
 * Lets an author set a word's two cue times and the bubble's two points while the movie plays. The
 * shared player holds the real time; text and cursor follow it each frame during play, and follow
 * the pointer instead during a drag. cue_ tells which time field a pause or a click on the bar
 * fills. Points run both ways: typed ones go to the movie stage, picked ones come in through
 * setStartPoint and setEndPoint. save() gathers the fields into Data before it sends the request.
 */
#include "episode/cueEditor/VideoControlComponent.h"

#include "common/Screen.h"
#include "episode/EpisodeVideo.h"
#include "runtime/display/InputField.h"
#include "utils/Requests.h"

namespace pelinor {
namespace {

constexpr double kBarLeft = 133;
constexpr double kBarLength = 815;
constexpr double kCursorHalfWidth = 15;
constexpr std::array kCueLabels{"time1Btn", "time2Btn"};

VideoComponent& player()
{
    return VideoComponent::getInstance();
}

QString toHundredths(double seconds)
{
    return QString::number(seconds, 'f', 2);
}

// The player says -1 while it has no movie.
double movieTime()
{
    return std::max(0., player().nsTime());
}

QPointF whole(QPointF point)
{
    // Typed points lose their decimals on the way to the movie stage: 33.7 is shown as 33.
    return {std::trunc(point.x()), std::trunc(point.y())};
}

} // namespace

VideoControlComponent::VideoControlComponent() : Clip("VideoControlComponent") {}

VideoControlComponent::FieldPair VideoControlComponent::numberFields(const char* first,
                                                                     const char* second)
{
    const FieldPair fields{&child<InputField>(first), &child<InputField>(second)};
    for (InputField* field : fields) {
        field->setAccepted([](QChar each) { return QStringView(u"0123456789.-").contains(each); });
        field->setMaxLength(24);
    }
    return fields;
}

void VideoControlComponent::setPosition(double x, double y)
{
    moveTo(x, y);
    isTimeReset();
    hookFields();
    for (const char* name : kCueLabels)
        listen(child<TextField>(name), CLICK, [this] { selectCue(1 - cue_); });
    listen(child("hitBtn"), CLICK, [this] { jumpToPointer(); });
    listen(child("playButton"), CLICK, [this] { togglePlay(); });
    listen(cursor_, PRESS, [this] { startDrag(); });
    // Heard on the stage, because the pointer may be off the cursor when a drag ends.
    listen(stage(), RELEASE, [this] { endDrag(); });
    listen(stage(), Stage::POINTER_LEAVE, [this] { endDrag(); });
    listen(child<TextField>("saveBtn"), CLICK, [this] { save(); });

    showTimeAndCursor(movieTime());
    child<TextField>("totalTimeText").setText(toHundredths(player().nsTotalTime()));
}

void VideoControlComponent::hookFields()
{
    for (InputField* field : times_) {
        listen(*field, InputField::CHANGE, [this, field] {
            player().seekVideo(field->text().toDouble());
            // Shows the time read back from the player, not the typed one.
            showTimeAndCursor(movieTime());
        });
    }
    for (InputField* field : start_) {
        listen(*field, InputField::CHANGE, [this] {
            // Either field sends both coordinates, since a point is marked as a whole.
            if (EpisodeVideo* movie = EpisodeVideo::existing())
                movie->setStartPoint(whole(startPoint()));
        });
    }
    for (InputField* field : end_) {
        listen(*field, InputField::CHANGE, [this] {
            if (EpisodeVideo* movie = EpisodeVideo::existing())
                movie->setEndPoint(whole(endPoint()));
        });
    }
}

double VideoControlComponent::time() const
{
    return times_[0]->text().toDouble();
}

double VideoControlComponent::time2() const
{
    return times_[1]->text().toDouble();
}

QPointF VideoControlComponent::startPoint() const
{
    return {start_[0]->text().toDouble(), start_[1]->text().toDouble()};
}

QPointF VideoControlComponent::endPoint() const
{
    return {end_[0]->text().toDouble(), end_[1]->text().toDouble()};
}

void VideoControlComponent::setTime(double seconds)
{
    times_[0]->setText(numberText(seconds));
}

void VideoControlComponent::setTime2(double seconds)
{
    times_[1]->setText(numberText(seconds));
}

void VideoControlComponent::setStartPoint(QPointF percent)
{
    start_[0]->setText(numberText(percent.x()));
    start_[1]->setText(numberText(percent.y()));
}

void VideoControlComponent::setEndPoint(QPointF percent)
{
    end_[0]->setText(numberText(percent.x()));
    end_[1]->setText(numberText(percent.y()));
}

void VideoControlComponent::selectCue(size_t cue)
{
    // cue must be 0 or 1, as 1 - cue picks the other label.
    cue_ = cue;
    child<TextField>(kCueLabels[cue]).setColor(Qt::red);
    child<TextField>(kCueLabels[1 - cue]).setColor(Qt::black);
}

void VideoControlComponent::play()
{
    child("playButton").gotoFrame("pause");
    // Cancelled first, so that calling play() twice leaves one follower running.
    following_.cancel();
    following_ = eachFrame([this] {
        showTimeAndCursor(movieTime());
        child<TextField>("totalTimeText").setText(" / " + toHundredths(player().nsTotalTime()));
    });
}

void VideoControlComponent::stop()
{
    child("playButton").gotoFrame("play");
    following_.cancel();
}

void VideoControlComponent::togglePlay()
{
    // The button's frame holds the play state: "play" means that the movie is paused and a click
    // resumes it.
    if (child("playButton").currentLabel() == "play") {
        play();
        player().contraollResume();
        return;
    }
    stop();
    player().pauseVideo();
    // Pausing is also how a cue is taken: the time goes into the selected cue's field.
    times_[cue_]->setText(numberText(movieTime()));
}

void VideoControlComponent::showTime(double seconds)
{
    child<TextField>("currentTimeText").setText(toHundredths(seconds));
}

void VideoControlComponent::showTimeAndCursor(double seconds)
{
    const double duration = player().nsTotalTime();
    showTime(seconds);
    // At 5 s of 20 s the cursor goes to 133 + 0.25 * 815 = 336.75. Without a known duration it
    // stays at the left end, which avoids a division by zero.
    moveCursor(kBarLeft + (duration > 0 ? seconds / duration * kBarLength : 0));
}

double VideoControlComponent::moveCursor(double x)
{
    // Clamped before the time is worked out, so a pointer beyond the bar gives its nearest end. An
    // x of 540.5 is the middle and returns half the duration.
    cursor_.moveTo(std::clamp(x, kBarLeft, kBarLeft + kBarLength), 2);
    return (cursor_.x() - kBarLeft) / kBarLength * player().nsTotalTime();
}

void VideoControlComponent::seekToShownTime()
{
    // Seeks to the text, which is rounded to hundredths, so 12.347 is sought as 12.35 and the
    // player agrees with what is shown.
    player().seekVideo(child<TextField>("currentTimeText").text().toDouble());
}

void VideoControlComponent::jumpToPointer()
{
    child("playButton").gotoFrame("pause");
    // The cursor is placed by its left edge; taking off half its width puts its middle under the
    // pointer.
    const double seconds = moveCursor(pointer().x() - kCursorHalfWidth);
    showTime(seconds);
    seekToShownTime();
    times_[cue_]->setText(numberText(seconds));
}

void VideoControlComponent::startDrag()
{
    player().pauseVideo();
    // Without this the follower would pull the cursor back to the movie's time on each frame.
    stop();
    // Keeps the cursor from jumping to the pointer: grabbed at 310 with its x at 300, grip_ is 10,
    // and a pointer at 350 puts it at 340.
    grip_ = pointer().x() - cursor_.x();
    dragging_ = eachFrame([this] { showTime(moveCursor(pointer().x() - grip_)); });
}

void VideoControlComponent::endDrag()
{
    // The stage reports releases that ended no drag too; those must not seek.
    if (!dragging_.isActive())
        return;
    dragging_.cancel();
    // Read once more, as the pointer may have moved since the last frame. The player seeks just
    // here, not during the drag.
    showTime(moveCursor(pointer().x() - grip_));
    seekToShownTime();
}

void VideoControlComponent::save()
{
    data().vocaBox = {.dispTime = time(),
                      .dispTime2 = time2(),
                      .startX = startPoint().x(),
                      .startY = startPoint().y(),
                      .endX = endPoint().x(),
                      .endY = endPoint().y()};
    // A cue that the service refused is not saved, so its refusal reads as an error.
    xmlLoader().load(*this, Data::ACT_VOCA_BOX,
                     [this](const Xml& reply) { showOutcome(!refusalIn(reply)); });
    listen(xmlLoader(), XMLLoader::ERROR, [this] { showOutcome(false); });
}

void VideoControlComponent::showOutcome(bool isSaved)
{
    // The loader is shared, so the ERROR listener goes after either outcome; otherwise a later
    // request's error would change this label.
    unlisten(xmlLoader());
    TextField& label = child<TextField>("saveBtn");
    label.setText(isSaved ? "완료" : "오류");
    // After two quick saves, the first one's timer would cut the second outcome short.
    outcome_.cancel();
    outcome_ = after(500ms, [&label] { label.setText("저장"); });
}

} // namespace pelinor
