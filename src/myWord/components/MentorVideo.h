// A mentor's movie, played over the screen that opens it. Only other editions do.
#pragma once

#include "common/Screen.h"

namespace pelinor {

class MentorVideo : public Clip, public Singleton<MentorVideo> {
public:
    MentorVideo() : Clip("MentorVideo") {}

    // Covers the current screen, and returns to it at the movie's end or by the back button.
    void open(const QString& moviePath);

private:
    void onDestroy() override;
    void play();
    void showPaused();
    void togglePause();

    KovBtn& playButton_ = child<KovBtn>("playButton");
    Handle following_;
};

} // namespace pelinor
