#include "games/MeaningLine.h"

#include "runtime/display/Clip.h"
#include "runtime/display/TextField.h"

namespace pelinor {

MeaningLine::MeaningLine(const Xml& record, double iconDrop)
{
    constexpr double kGap = 40;
    constexpr double kWidest = 1080;

    Node& row = add<Node>();
    for (const QString which : {"", "2"}) {
        const QString meaning = record["meaning" + which].text();
        const bool isSecond = !which.isEmpty();
        if (isSecond && meaning.isEmpty())
            break;
        const double x = isSecond ? row.width() + kGap : 0;
        Node& entry = row.add<Node>("SpinnerMeanText");
        entry.child<TextField>("meanText").setText(meaning);
        entry.child("icon").gotoFrame(record["vocaClass" + which].toInt());
        entry.child("icon").setY(iconDrop);
        entry.setX(x);
    }
    row.setX(-int(row.width() / 2));
    setScale(std::min(1., kWidest / row.width()));
}

} // namespace pelinor
