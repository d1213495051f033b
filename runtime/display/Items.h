// The two item types that the runtime adds to Qt Quick.
#pragma once

#include <QImage>
#include <QQuickItem>

#include <optional>

namespace pelinor {

// `Clip` in the art: the code moves its playhead, and the art binds to `frame`, `label` or
// `progress`. Each entry of `labels` names one frame; `frames` gives the count when there are more.
class ClipItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(int frames READ frames WRITE setFrames NOTIFY moved)
    Q_PROPERTY(QStringList labels MEMBER labels NOTIFY moved)
    Q_PROPERTY(int frame READ frame NOTIFY moved)
    Q_PROPERTY(QString label READ label NOTIFY moved)
    // From 0 on the first frame to 1 on the last, and smooth between frames during a tween.
    Q_PROPERTY(double progress READ progress NOTIFY moved)
    // Keeps the pointer from reaching whatever lies under the clip.
    Q_PROPERTY(bool blocksInput MEMBER blocksInput)
    // True while the pointer is held down on the clip, for buttons whose frames mean other things.
    Q_PROPERTY(bool pressed READ isPressed NOTIFY pressedChanged)

public:
    int frames() const { return std::max(frames_, int(labels.size())); }
    void setFrames(int count);
    int frame() const { return qRound(playhead_); }
    QString label() const { return labels.value(frame() - 1); }
    double progress() const { return frames() > 1 ? (playhead_ - 1) / (frames() - 1) : 0; }
    double playhead() const { return playhead_; }
    void setPlayhead(double position);
    bool isPressed() const { return pressed_; }
    void setPressed(bool pressed);

    QStringList labels;
    bool blocksInput = false;

Q_SIGNALS:
    void moved();
    void pressedChanged();

private:
    int frames_ = 1;
    double playhead_ = 1;
    bool pressed_ = false;
};

// Draws a picture from memory over its whole area.
class ImageItem : public QQuickItem {
    Q_OBJECT

public:
    ImageItem() { setFlag(ItemHasContents); }

    const QImage& image() const { return image_; }
    void setImage(QImage image);
    // From now on the picture stays smooth however far it is shrunk.
    void fitToPixels(double pixelsPerPoint);

protected:
    void geometryChange(const QRectF& now, const QRectF& before) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    QSize textureSize() const;

    QImage image_;
    bool imageChanged_ = false;
    std::optional<double> pixelsPerPoint_;
};

} // namespace pelinor
