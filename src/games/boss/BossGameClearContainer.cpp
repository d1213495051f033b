#include "games/boss/BossGameClearContainer.h"

#include "common/components/LevelPanel.h"
#include "games/boss/BossRules.h"

namespace pelinor {
namespace {

constexpr Duration kSlide = 0.3s;
constexpr Duration kEmptyCount = 0.1s;

Duration timeToCount(int number)
{
    return number > 0 ? Duration(500ms) + number * 50ms : kEmptyCount;
}

} // namespace

void BossGameClearContainer::setPosition(double x, double y)
{
    moveTo(x, y);
    child<KovBtn>("btn0").withPressFrame().onClick(
        [] { screens().addContent(Data::CONTENT_BOSS_COURSE); });
    child<KovBtn>("btn1").withPressFrame().onClick([] {
        screens().addContent(clearsCourse(data()) ? Data::CONTENT_COURSE_CLEAR
                                                  : Data::CONTENT_BIZ_COURSE);
    });
    xmlLoader().load(*this, Data::CONTENT_BOSS_CLEAR,
                     [this](const Xml& reply) { onClearComplete(reply); });
}

void BossGameClearContainer::onClearComplete(const Xml& reply)
{
    child<LevelPanel>("expContainer").setInputData(reply["studyInfo"]);
    const auto onSettled = [this, reply](Bitmap&, bool isPicture) {
        child("stampGlow").setVisible(isPicture);
        clearEffect(reply);
    };
    child<PictureHolder>("stampMc").loadCentred(reply["gradeImage"].text(),
                                                {{250, 250}, Qt::transparent}, onSettled);
}

void BossGameClearContainer::clearEffect(const Xml& reply)
{
    const auto number = [&reply](const char* name) { return reply[name].toInt(); };
    counts_ = {
        answerCount("correctTxt", number("cntCorrect"), "correctScoreTxt", number("scoreCorrect"),
                    35),
        answerCount("wrongTxt", number("cntWrong"), "wrongScoreTxt", number("scoreWrong"), 115),
        comboCount(number("maxCombo"), number("scoreCombo")),
        totalCount(number("scoreTotal")),
    };
    runCount(0, 0.1s);
}

auto BossGameClearContainer::answerCount(const char* countName, int answers, const char* scoreName,
                                         int score, double highlightY) -> Count
{
    TextField& field = child<TextField>(countName);
    const auto show = [&field](int value) {
        field.setText((value < 10 ? "x  " : "x ") + QString::number(value));
    };
    const auto finish = [this, &field, scoreName, score] {
        showScore(scoreName, score);
        tween(field, kSlide).x(125 + field.textWidth());
    };
    return {answers, timeToCount(answers), answers > 0, highlightY, show, finish};
}

auto BossGameClearContainer::comboCount(int longest, int score) -> Count
{
    TextField& field = child<TextField>("comboTxt");
    Clip& maxIcon = child("maxIcon");
    const auto show = [&field, &maxIcon](int value) {
        field.setNumber(value);
        maxIcon.setX(425 - field.textWidth());
    };
    const auto finish = [this, &field, &maxIcon, score] {
        showScore("comboScoreTxt", score);
        tween(field, kSlide).x(155 + field.textWidth());
        tween(maxIcon, kSlide).x(235);
    };
    const int played = data().bossGameMaxCombo;
    return {longest, timeToCount(played), played > 0, 195, show, finish};
}

auto BossGameClearContainer::totalCount(int total) -> Count
{
    const Duration length = total > 0 ? 1s : kEmptyCount;
    const auto show = [this](int value) { child<TextField>("totalScoreTxt").setNumber(value); };
    return {total, length, total > 0, 300, show, [this, length] { showGrade(length); }};
}

void BossGameClearContainer::runCount(size_t index, Duration delay)
{
    const Count& count = counts_[index];
    tween(0, count.target, count.length)
        .after(delay)
        .linear()
        .onStart([this, &count] {
            tween(child("scoreBg"), 0.2s).y(count.highlightY);
            if (count.isHeard)
                sound().playEffect(SoundComponent::EFFECT_SCORE);
        })
        .onUpdate([&count](double value) { count.show(int(value)); })
        .onComplete([this, &count, index] {
            sound().stopEffect();
            count.finish();
            if (index + 1 < counts_.size())
                runCount(index + 1, 0.5s);
        });
}

void BossGameClearContainer::showScore(const char* name, int score)
{
    child<TextField>(name).setNumber(score);
    sound().playEffect(SoundComponent::EFFECT_BOSS);
}

void BossGameClearContainer::showGrade(Duration fade)
{
    tween(child("containerSp"), kSlide).after(0.2s).x(125);

    // The stamp comes down on the page as it appears.
    auto& stamp = child<PictureHolder>("stampMc");
    stamp.setScale(1.7);
    tween(stamp, fade).after(0.2s).linear().alpha(1);
    tween(stamp, fade).after(0.2s).ease(QEasingCurve::OutBounce).scale(1);

    auto& level = child<LevelPanel>("expContainer");
    if (!level.isPromoted())
        sound().playEffectClear(SoundComponent::EFFECT_CLEAR_BOSS);
    level.play();
}

} // namespace pelinor
