/*
 * Requests the study history and draws the chart when the reply is in. The largest `cntStudy`
 * picks one scale, which the guide lines and the bars share, so that a bar can be read against the
 * lines. Without days the lines are still drawn, under a message.
 */
#include "management/ReportContainer.h"

#include "management/ReportGraphClip.h"

namespace pelinor {
namespace {

constexpr double kBaseline = 535;
constexpr double kGuideLineX = 270;
constexpr double kFirstBarX = 380;
constexpr double kBarPitch = 95;
constexpr QRectF kMessageArea(200, 50, 885, 510);

} // namespace

void ReportContainer::setPosition(double x, double y)
{
    moveTo(x, y);
    busy().addLoading();
    xmlLoader().load(*this, Data::CONTENT_MANAGEMENT_REPORT,
                     [this](const Xml& reply) { onLoadComplete(reply); });
}

void ReportContainer::onLoadComplete(const Xml& reply)
{
    busy().removeLoading();
    const std::vector<Xml> days = reply.children("dailyHistory");
    int mostStudied = 0;
    for (const Xml& day : days)
        mostStudied = std::max(mostStudied, day["cntStudy"].toInt());

    const ChartScale scale = chartScaleFor(mostStudied);
    addGuideLines(scale);
    if (days.empty())
        addEmptyMessage();
    else
        addBars(days, scale);
}

void ReportContainer::addGuideLines(ChartScale scale)
{
    // Each maximum in the table is an even multiple of its step, so the top line falls on the
    // maximum and carries a number. The scale {30, 5} gives 6 lines, 50 apart, with 10, 20 and 30
    // on every second one.
    const int lines = scale.maximum / scale.step;
    for (int number = 1; number <= lines; ++number) {
        Clip& line = add("WrodNumLine");
        line.moveTo(kGuideLineX, kBaseline - ChartScale::kHeight * number / lines);
        if (number % 2 == 0)
            line.child<TextField>("wordNumTxt").setNumber(number * scale.step);
    }
}

void ReportContainer::addBars(const std::vector<Xml>& days, ChartScale scale)
{
    for (int place = 0; const Xml& day : days) {
        ReportGraphClip& bar = add<ReportGraphClip>();
        bar.setTotalNum(scale.maximum);
        bar.setInputData(day);
        bar.moveTo(kFirstBarX + kBarPitch * place++, kBaseline);
    }
}

void ReportContainer::addEmptyMessage()
{
    MessagePopup& box = MessagePopup::getInstance();
    box.setPosition("학습 현황이 없습니다.", {.selfClose = 0s, .fontSize = 30});
    // Centres the paper in the area: half its size is taken from the centre (642.5, 305), so a
    // paper of 400 by 200 goes to (442.5, 205).
    box.moveTo(kMessageArea.center() - QRectF(QPointF(), box.paperSize()).center());
    addChild(box);
}

} // namespace pelinor
