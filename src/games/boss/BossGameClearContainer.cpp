#include "games/boss/BossGameClearContainer.h"

#include "common/Screen.h"
#include "games/boss/BossRules.h"

namespace pelinor {
namespace {

constexpr Duration kSlide = 0.3s;
constexpr Duration kEmptyCount = 0.1s;

Duration lengthFor(int count)
{
    return count > 0 ? Duration(0.5s + count * 0.05s) : kEmptyCount;
}

void goToNextStudy()
{
    const Id next = completesCourse(data()) ? Data::CONTENT_COURSE_CLEAR : Data::CONTENT_BIZ_COURSE;
    data().currentContent = Data::CONTENT_BIZ_COURSE;
    screens().addContent(next);
}

} // namespace

void BossGameClearContainer::setPosition(double x, double y)
{
    moveTo(x, y);
    child<KovBtn>("btn0").withPressFrame().onClick(
        [] { screens().addContent(Data::CONTENT_BOSS_COURSE); });
    child<KovBtn>("btn1").withPressFrame().onClick(goToNextStudy);
    xmlLoader().loadUntilAnswered(*this, Data::CONTENT_BOSS_CLEAR,
                                  [this](const Xml& reply) { onClearComplete(reply); });
}

void BossGameClearContainer::onClearComplete(const Xml& reply)
{
    reply_ = reply;
    level_.setInputData(reply["studyInfo"]);
    child<PictureHolder>("stampMc").loadCentred(reply["gradeImage"].text(),
                                                {{250, 250}, Qt::transparent},
                                                [this](Bitmap&, bool) { clearEffect(); });
}

void BossGameClearContainer::clearEffect()
{
    counts_ = {answerCount("correct", "cntCorrect", "scoreCorrect", 35),
               answerCount("wrong", "cntWrong", "scoreWrong", 115), comboCount(), totalCount()};
    runCount(0, 0.1s);
}

BossGameClearContainer::Count BossGameClearContainer::answerCount(const QString& row,
                                                                  const char* countName,
                                                                  const char* scoreName,
                                                                  double highlightY)
{
    const int count = reply_[countName].toInt();
    const auto show = [this, row](int value) {
        child<TextField>(row + "Txt").setText((value < 10 ? "x  " : "x ") + QString::number(value));
    };
    return {count,      count > 0, lengthFor(count),
            highlightY, show,      [=, this] { finishRow(row, scoreName, 125); }};
}

// It counts to the service's number, in the time of the one that the game recorded.
BossGameClearContainer::Count BossGameClearContainer::comboCount()
{
    const auto show = [this](int value) {
        TextField& field = child<TextField>("comboTxt");
        field.setNumber(value);
        child("maxIcon").setX(425 - field.textWidth());
    };
    const auto finish = [this] {
        finishRow("combo", "scoreCombo", 155);
        tween(child("maxIcon"), kSlide).x(235);
    };
    const int recorded = data().bossGameMaxCombo;
    return {reply_["maxCombo"].toInt(), recorded > 0, lengthFor(recorded), 195, show, finish};
}

BossGameClearContainer::Count BossGameClearContainer::totalCount()
{
    const int total = reply_["scoreTotal"].toInt();
    const Duration length = total > 0 ? 1s : kEmptyCount;
    const auto show = [this](int value) { child<TextField>("totalScoreTxt").setNumber(value); };
    const auto finish = [this, length] {
        tween(child("containerSp"), kSlide).x(125).after(0.2s);
        tween(child<Node>("stampMc"), length).alpha(1).linear().after(0.2s);
        if (!level_.isPromoted())
            sound().playEffectClear(SoundComponent::EFFECT_CLEAR_BOSS);
        level_.play();
    };
    return {total, total > 0, length, 300, show, finish};
}

// The count slides aside and the row's score takes its place.
void BossGameClearContainer::finishRow(const QString& row, const char* scoreName, double countLeft)
{
    child<TextField>(row + "ScoreTxt").setNumber(reply_[scoreName].toInt());
    sound().playEffect(SoundComponent::EFFECT_BOSS);
    tween(child(row + "TxtMc"), kSlide).x(countLeft + child<TextField>(row + "Txt").textWidth());
}

void BossGameClearContainer::runCount(size_t index, Duration delay)
{
    if (index == counts_.size())
        return;
    const Count& count = counts_[index];
    const auto start = [this, &count] {
        tween(child("scoreBg"), 0.2s).y(count.highlightY);
        if (count.hasLength)
            sound().playEffect(SoundComponent::EFFECT_SCORE);
    };
    const auto end = [this, &count, index] {
        sound().stopEffect();
        count.finish();
        runCount(index + 1, 0.5s);
    };
    tween(0, count.target, count.length)
        .after(delay)
        .linear()
        .onStart(start)
        .onUpdate([&count](double value) { count.show(int(value)); })
        .onComplete(end);
}

void BossGameClearContainer::onDestroy()
{
    sound().stopEffect();
    sound().stopEffectClear();
}

} // namespace pelinor
