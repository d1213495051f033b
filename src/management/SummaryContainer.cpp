/*
 * Requests the learner's summary and fills the fields of the tab from the reply. The loading sign
 * goes up before the request and comes down after the last field is set. The level percentage is
 * also kept in Data.
 */
#include "management/SummaryContainer.h"

#include "common/components/LevelBar.h"

namespace pelinor {
namespace {

// The service ranks the first 200 learners and gives all others this number.
constexpr int kUnranked = 999;
constexpr int kLowestRank = 200;

} // namespace

void SummaryContainer::setPosition(double x, double y)
{
    busy().addLoading();
    moveTo(x, y);
    xmlLoader().load(*this, Data::CONTENT_MANAGEMENT_SUMMARY,
                     [this](const Xml& reply) { onLoadComplete(reply); });
}

void SummaryContainer::onLoadComplete(const Xml& reply)
{
    setLevelPercent(reply["mLevelPercent"].toInt());
    loadLearnerPicture(reply["userImage"].text());
    child<TextField>("idTxt").setText(reply["player"].text());
    child<TextField>("levelTxt").setText("Lv. " + reply["mLevel"].text());
    child<TextField>("completeTxt").setNumber(reply["cntStudy"].toInt());
    child<TextField>("memoryTxt").setNumber(reply["cntComplete"].toInt());
    child<TextField>("scrapTxt").setNumber(reply["cntScrap"].toInt());
    setRank(reply["mRank"].toInt());
    busy().removeLoading();
}

void SummaryContainer::setLevelPercent(int percent)
{
    data().levelPercent = percent;
    child<LevelBar>("levelBar").setPercent(percent);
}

void SummaryContainer::loadLearnerPicture(const QString& mediaPath)
{
    PictureHolder& picture = add<PictureHolder>();
    picture.moveTo(child("imgBox").position() + QPointF(3, 3));
    picture.loadToSize(mediaPath, {{71, 71}, QColor(51, 51, 51, 100)});
}

void SummaryContainer::setRank(int rank)
{
    // The text is built in three parts, because only the number gets a format of its own. Rank 12
    // reads "전체랭킹 12 위"; the number for the unranked, 999, reads "전체랭킹 200 위 이하", which is 200th
    // or below.
    const QString lead = "전체랭킹 ";
    const QString number = QString::number(rank == kUnranked ? kLowestRank : rank);
    TextField& field = child<TextField>("rankTxt");
    field.setText(lead + number + (rank == kUnranked ? " 위 이하" : " 위"));
    // The range is the start and length of the number: the lead has 5 characters, so rank 12 gives
    // {5, 2} and an unranked learner {5, 3}.
    field.setFormat({{int(lead.size()), int(number.size())}},
                    {.size = 28, .color = Qt::red, .letterSpacing = -2});
}

} // namespace pelinor
