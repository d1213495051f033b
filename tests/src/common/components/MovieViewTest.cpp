#include "Test.h"

namespace pelinor {
namespace {

using MovieViews = AppTest;

// The paused look stays up until the next tap, so it must leave the movie watchable: the middle
// of the frame, where the course's movies put the word's character and the two things beside it,
// the script and the controls.
TEST_F(MovieViews, ThePausedMarkHidesNeitherTheActingNorTheScriptNorAButton)
{
    const auto expectClear = [this](const QStringList& buttons) {
        advance(0.3s);
        const QRectF mark = rectOf("playMc");
        EXPECT_TRUE(QRectF(0, 0, 1136, 640).contains(mark));
        EXPECT_FALSE(mark.intersects({205, 120, 726, 320}));
        for (const QString& other : buttons + QStringList{"repeatBtn", "engTxt", "korTxt"})
            EXPECT_FALSE(mark.intersects(rectOf(other))) << qPrintable(other);
    };

    enter();
    data().cellOrder = "4";
    open(Data::CONTENT_EPISODE_WORD);
    advance(0.1s);
    tap("imageSp");
    advance(1.5s);
    tap("hitVideo");
    expectClear({"backBtn", "scrapBtn", "skipBtn"});

    open(Data::CONTENT_SELECT_WORD_KNOW);
    tap("movBtn[3]");
    advance(1.5s);
    minimise();
    restore();
    expectClear({"MyWordVideo/backBtn"});
}

} // namespace
} // namespace pelinor
