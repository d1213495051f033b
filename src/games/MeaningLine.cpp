#include "games/MeaningLine.h"

#include "runtime/display/Clip.h"
#include "runtime/display/TextField.h"

namespace pelinor {

MeaningLine::MeaningLine(const Xml& record, Style style)
{
    constexpr double kIconSlot = 70;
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
        entry.child("icon").setY(style.iconDrop);
        entry.setX(x);
    }
    const bool iconHangsOut = style.centresLoneText && record["meaning2"].text().isEmpty();
    const double span = row.width() + (iconHangsOut ? kIconSlot : 0);
    row.setX(-int(span / 2));
    setScale(std::min(1., kWidest / span));
}

} // namespace pelinor
