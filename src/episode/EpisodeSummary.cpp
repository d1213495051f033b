/*
 * Recaps the word and then shows the score, as a chain in which the end of one step starts the
 * next. setInputData brings the word in and has it spoken; afterPlay adds the meanings after the
 * first speaking and asks for the result after the second. When the result is in,
 * SUMMARY_LOAD_COMPLETE goes out. addEffectSummary, which needs that result, then enlarges the
 * word panel, takes over the game's background and counts up the score.
 */
#include "episode/EpisodeSummary.h"

#include "common/components/LevelPanel.h"
#include "episode/Episode.h"
#include "games/GameContainer.h"
#include "games/spinner/SpinnerContainer.h"
#include "games/stage/GameBgContainer.h"
#include "games/stage/GameTopContainer.h"

namespace pelinor {
namespace {

constexpr Duration kMove = 0.3s;
constexpr QRectF kWordPanel(234, 146, 698, 368);
constexpr QRectF kGrownWordPanel(27, 106, 1108, 543);
constexpr int kCountSteps = 40;

} // namespace

EpisodeSummary::EpisodeSummary()
    : Clip("EpisodeSummary"), level_(child<LevelPanel>("expContainer")),
      wordPanel_(addPanel("PopupMessageBgBitmap", kWordPanel)),
      summaryPanel_(addPanel("SummaryPopBg", {69, 152, 1000, 290}))
{
    listen(speaker_, WordSpeaker::WORD_END, [this] { afterPlay(); });
    // A failed speaking counts as a finished one, so a word without sound still gets to its score.
    listen(speaker_, WordSpeaker::WORD_FAIL, [this] { afterPlay(); });
    // The score bar's mask runs from -386, empty, to 70, full, on the bottom panel.
    child<LevelBar>("scoreBar").setFullMaskAt(70);
}

Node& EpisodeSummary::addPanel(const char* art, const QRectF& frame)
{
    Node& panel = child("panels").add<Node>(art);
    panel.setFrame(frame);
    panel.setAlpha(0);
    return panel;
}

void EpisodeSummary::setPosition(double x, double y)
{
    moveTo(x, y);
    // existing() may give null, when there is no spinner board to take down.
    if (SpinnerContainer* board = SpinnerContainer::existing())
        board->eventDestroy();

    Node& buttons = child("bottomContainer");
    buttons.child<KovBtn>("retryBtn").withPressFrame().onClickWithSound([] {
        screens().addContent(Data::CONTENT_EPISODE_WORD);
    });
    // The summary goes with the page, so that a failed reload of the word list leaves it in view.
    buttons.child<KovBtn>("nextBtn").withPressFrame().onClickWithSound(
        [] { Episode::getInstance().nextEpisode(); });
}

void EpisodeSummary::setInputData(const Xml& record)
{
    record_ = record;
    TextField& field = child<TextField>("wordTxt");
    KovUtil::fitTxt(field, record["expression"].text(), 600, 80);
    field.setY(-int(field.textHeight() / 2));

    word_.setScale(0);
    word_.setAlpha(0);
    tween(word_, kMove).scale(1).alpha(1).after(0.3s);
    // The word is fully in at 0.6 s (0.3 + 0.3) and the panel at 0.8 s (0.5 + 0.3), so the
    // speaking starts with both in view.
    tween(wordPanel_, kMove).alpha(1).after(0.5s).onComplete([this] {
        speaker_.speak(record_["vocaSound"].text());
    });
}

void EpisodeSummary::afterPlay()
{
    // The first call gets true from the exchange and goes on to the meanings; the second gets
    // false and asks for the result.
    if (!std::exchange(isFirstPlay_, false)) {
        after(500ms, [this] { requestResult(); });
        return;
    }
    sound().playEffect(SoundComponent::EFFECT_BOSS);
    tween(word_, kMove).y(hasTwoMeanings() ? 250 : 285).onComplete([this] {
        showMeanings();
        speaker_.setY(hasTwoMeanings() ? 315 : 350);
        speaker_.speak(record_["vocaSound"].text());
    });
}

void EpisodeSummary::showMeanings()
{
    const auto show = [this](const QString& which, double y) -> TextField& {
        const QString meaning = record_["meaning" + which].text();
        TextField& field = child<TextField>("meanTxt" + which);
        KovUtil::fitTxt(field, meaning, 530, 40);
        field.setY(y);
        Clip& icon = child("icon" + which);
        icon.gotoFrame(record_["vocaClass" + which].toInt());
        // Half the text's width sets the icon's place, so it moves left as the meaning widens: a
        // width of 200 gives x 430.
        icon.moveTo(530 - int(field.textWidth() / 2), y + 15);
        icon.setVisible(!meaning.isEmpty());
        return field;
    };
    TextField& first = show("", hasTwoMeanings() ? 320 : 355);
    TextField& second = show("2", 380);
    // Both meanings share the smaller size: if fitting left 40 and 28, both become 28.
    const int size = std::min(first.fontSize(), second.fontSize());
    first.setFontSize(size);
    second.setFontSize(size);
}

void EpisodeSummary::requestResult()
{
    busy().addLoading();
    xmlLoader().load(*this, Data::CONTENT_EPISODE_SUMMARY, [this](const Xml& result) {
        busy().removeLoading();
        result_ = result;
        // The result is stored and the level panel filled before the event, so a listener may call
        // addEffectSummary at once.
        level_.setInputData(result["studyInfo"]);
        dispatch(SUMMARY_LOAD_COMPLETE);
    });
}

void EpisodeSummary::addEffectSummary()
{
    for (Node* part :
         std::initializer_list<Node*>{&summaryPanel_, &child("bottomContainer"), &level_}) {
        // Made transparent before it becomes visible, so that the part doesn't flash up ahead of
        // its fade.
        part->setAlpha(0);
        part->setVisible(true);
        tween(*part, kMove).alpha(1).after(0.5s);
    }
    // Next and retry work from now on, while their panel is still on its way in.
    child("bottomContainer").setInputWhileTransparent(true);
    GameTopContainer& top = child<GameTopContainer>("topContainer");
    top.changeSummary();
    top.setY(-120);
    top.setVisible(true);
    tween(top, kMove).y(0).after(0.2s);
    for (const char* name : {"wordTxtMc", "meanTxt", "meanTxt2", "icon", "icon2"}) {
        Node& part = child<Node>(name);
        // A relative move, because the y of these parts depends on whether the word has one
        // meaning or two.
        tween(part, kMove).y(part.y() - 40).after(0.2s);
    }
    growWordPanel();
    // The fades end at 0.8 s and the panel's growth at 0.5 s, so the count starts on a settled
    // screen.
    after(1000ms, [this] { showScore(); });
}

void EpisodeSummary::growWordPanel()
{
    // Blends the two frames: share 0 gives the small one, 1 the grown one. Halfway, x is 130.5
    // (from 234 and 27) and the width 903 (from 698 and 1108).
    const auto grow = [this](double share) {
        wordPanel_.setFrame({kWordPanel.topLeft() * (1 - share) + kGrownWordPanel.topLeft() * share,
                             kWordPanel.size() * (1 - share) + kGrownWordPanel.size() * share});
    };
    tween(0, 1, kMove).after(0.2s).onUpdate(grow).onComplete([this] {
        GameBgContainer& background = GameBgContainer::getInstace();
        // The background changes parents before EFFECT_COMPLETE, so a listener that then removes
        // the game doesn't take it along.
        child("backdrop").addChild(background);
        background.setPosition();
        dispatch(EFFECT_COMPLETE);
    });
}

void EpisodeSummary::showScore()
{
    const int bonus = result_["bonusScore"].toInt();
    // Widened before the addition; the count below also multiplies the total by up to 40, which
    // could overflow an int.
    const qint64 total = qint64(result_["getScore"].toInt()) + bonus;
    // Counts up over 400 ms. A total of 90 shows 2 at step 1 (90 / 40), 45 at step 20 and exactly
    // 90 at step 40. A total of zero or less starts no count.
    for (int step = 1; total > 0 && step <= kCountSteps; ++step)
        after(step * 10ms,
              [=, this] { child<TextField>("scoreTxt").setNumber(step * total / kCountSteps); });
    child<TextField>("totalScoreTxt").setText("/ " + QString::number(result_["maxScore"].toInt()));

    // Asked once and captured, so that the stop below matches the start even if the level panel's
    // answer changes meanwhile.
    const bool soundsCount = !level_.isPromoted();
    if (soundsCount)
        sound().playEffectClear(SoundComponent::EFFECT_SCORE);
    // The bar stands for 100 points, whatever the highest score is.
    child<LevelBar>("scoreBar").moveToPercent(double(total), 1s).onComplete([=, this] {
        if (soundsCount)
            sound().stopEffectClear();
        if (bonus > 0)
            showBonus(bonus);
    });
    level_.play();
}

void EpisodeSummary::showBonus(int bonus)
{
    TextField& field = child<TextField>("bonusTxt");
    field.setText(QString("Bonus %1 +").arg(bonus));
    // The first six characters are "Bonus" and its space; the number keeps the field's own size.
    field.setFormat({{0, 6}}, {.size = 18});
    Node& holder = child("bonus");
    holder.setVisible(true);
    sound().playEffect(SoundComponent::EFFECT_BONUS);
    tween(holder, 0.8s).y(445).after(0.2s);
}

void EpisodeSummary::onDestroy()
{
    // The sounds belong to a shared player and could outlast the summary, whose bar may be gone
    // before its onComplete stops the counting sound.
    sound().stopEffect();
    sound().stopEffectClear();
}

} // namespace pelinor
