/*
 * Operates the cue editor over a running movie: it seeks by the bar, by typing and by dragging,
 * picks a start and an end point on the picture, and saves both cues. The fixture opens the editor
 * before each test body, so a test that needs a still movie pauses it first. Editor and movie are
 * single shared instances, which lets the tests compare the editor's two times with the movie's
 * own position.
 */
#include "Test.h"

#include "common/components/VideoComponent.h"
#include "episode/cueEditor/VideoControlComponent.h"
#include "support/OtherEditions.h"

namespace pelinor {
namespace {

class CueEditor : public AppTest {
protected:
    CueEditor() { openCueEditor(*this); }

    static VideoControlComponent& editor() { return VideoControlComponent::getInstance(); }
    static double movieTime() { return VideoComponent::getInstance().nsTime(); }
    static double duration() { return VideoComponent::getInstance().nsTotalTime(); }

    void fill(const QString& field, const QString& value)
    {
        tap(field);
        type(value);
    }
};

TEST_F(CueEditor, ACueIsScrubbedMarkedOnTheMovieAndSaved)
{
    advance(0.5s);
    tap("playButton");
    const double pausedAt = movieTime();
    advance(1s);
    EXPECT_NEAR(pausedAt, 0.5, 0.1);
    EXPECT_EQ(movieTime(), pausedAt);
    EXPECT_EQ(editor().time(), pausedAt);

    tap("time1Btn"); // The selected label selects the other cue.
    // The bar begins at 133, and 489 along it is 0.6 of the movie, so its full run is 815. The 15
    // is the distance from the cursor's left edge to its middle, which leaves the cursor itself at
    // 133 + 489 = 622.
    tapAt({133 + 489 + 15, 532});
    EXPECT_EQ(item("cursor").position(), QPointF(622, 2));
    EXPECT_DOUBLE_EQ(editor().time2(), 0.6 * duration());
    EXPECT_NEAR(movieTime(), 0.6 * duration(), 0.005);
    EXPECT_EQ(editor().time(), pausedAt);

    // Points are kept as whole percentages of the stage: 290 of 1136 is 25.5 and 322 of 640 is
    // 50.3, which gives 25 / 50.
    tapAt({290, 322});
    fill("inputEndX", "75.9");
    fill("inputEndY", "30");
    EXPECT_EQ(text("posSp[0]/txt"), "S:25 / 50");
    EXPECT_EQ(text("posSp[1]/txt"), "E:75 / 30");
    // The marker is placed from the stage's centre by the cut value: 0.75 * 1136 - 568 = 284 and
    // 0.3 * 640 - 320 = -128. The typed 75.9 is still what gets saved.
    EXPECT_EQ(item("posSp[1]").position(), QPointF(284, -128));

    editor().setTime(0.5);
    editor().setTime2(1.75);
    tap("saveBtn");
    EXPECT_EQ(service.queries("url_vocaBoxAct"),
              QStringList{"vocaIdx=104&dispTime=0.5&startX=25&startY=50&endX=75.9&endY=30"
                          "&dispTime2=1.75&deviceType=AD"});
}

TEST_F(CueEditor, TypingATimeOrDraggingTheCursorSeeksWithinTheMovie)
{
    fill("inputTime", "1.5");
    advance(0.5s);
    EXPECT_EQ(movieTime(), 1.5);
    EXPECT_EQ(text("currentTimeText"), "1.50");

    // The drag ends left of the bar's beginning, so the cursor stops at 133, which is time 0.
    drag({item("cursor").x() + 15, 532}, {20, 300});
    EXPECT_EQ(item("cursor").position(), QPointF(133, 2));
    EXPECT_EQ(movieTime(), 0);
    EXPECT_EQ(label("playButton"), "play");
    EXPECT_EQ(count("posSp"), 0) << "a drag that ends over the movie picks no point";

    tap("playButton");
    advance(1s);
    EXPECT_NEAR(text("currentTimeText").toDouble(), 1, 0.1);
}

TEST_F(CueEditor, WithTheGuideOnTapsPickPointsAndOnlyItsButtonPauses)
{
    press({100, 200});
    moveTo({568, 160});
    advance(0.1s);
    // Measured from the stage's centre at (568, 320), so a finger at (568, 160) gives (0, -160).
    EXPECT_EQ(item("crosshair").position(), QPointF(0, -160));
    release();
    EXPECT_FALSE(shows("crosshair"));
    tapAt({852, 320});
    EXPECT_EQ(editor().endPoint(), QPointF(75, 50));
    tapAt({284, 320});
    // Letting go above picked a start and the next tap an end. This third pick begins a new pair,
    // so a single marker is left.
    EXPECT_EQ(count("posSp"), 1);
    EXPECT_EQ(editor().startPoint(), QPointF(25, 50));

    advance(0.5s);
    EXPECT_GT(movieTime(), 0.5);
    tap("hitVideo2");
    const double pausedAt = movieTime();
    advance(0.5s);
    EXPECT_EQ(movieTime(), pausedAt);
}

TEST_F(CueEditor, TheSaveLabelTellsTheOutcomeForHalfASecond)
{
    tap("playButton");
    // A reply that is no XML counts as done as long as the request succeeds; a FAIL status or a
    // 500 counts as an error.
    const std::vector<std::pair<harness::HttpResponse, QString>> cases{
        {"<r><returnStatus>PASS</returnStatus></r>", "완료"},
        {"ok", "완료"},
        {"<r><returnStatus>FAIL</returnStatus></r>", "오류"},
        {{{}, 500}, "오류"},
    };
    for (const auto& [response, outcome] : cases) {
        service.on("url_vocaBoxAct", response);
        tap("saveBtn");
        advance(499ms);
        EXPECT_EQ(text("saveBtn"), outcome);
        advance(2ms);
        EXPECT_EQ(text("saveBtn"), "저장");
    }
    // No point has been picked in this test, and the query then carries zeros for both.
    EXPECT_TRUE(service.queries("url_vocaBoxAct")[0].contains("startX=0&startY=0&endX=0&endY=0"));
}

} // namespace
} // namespace pelinor
