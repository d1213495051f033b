/*
 * Lists the day's words in two columns that fade in row by row, and shows a word's meanings in a
 * single tag shared by the rows. taggedRow_ remembers whose tag is up, so that a tap on a row
 * either opens, moves or closes it. The next button leads on through goToNextDay().
 */
#include "clear/DayClear.h"

#include "bizCourse/BizCourse.h"
#include "clear/components/DayClearListClip.h"
#include "common/components/TopComponent.h"
#include "myWord/components/WordVideoHost.h"

namespace pelinor {
namespace {

constexpr Duration kFade = 0.3s;

} // namespace

DayClear::DayClear()
    : PageSprite("DayClear"),
      video_(create<WordVideoHost>([this] { setAlpha(0); }, [this] { setAlpha(1); }))
{
    child<TopComponent>("topMc");
    tag_.child<KovBtn>("hit").onClick([this] { hideTag(); });
    // Shown, the tag is on the page only while it fades in or stays: it takes taps all along.
    tag_.setInputWhileTransparent(true);
}

void DayClear::setPosition(double x, double y, Id id)
{
    addPanel("ClearBg", {8, 88, 1120, 560});
    PageSprite::setPosition(x, y, id);
}

void DayClear::onLoadComplete(const Xml& reply)
{
    busy().removeLoading(); // The episode may have been left while it was busy.
    for (int index = 0; const Xml& word : reply.children("word"))
        addRow(word, index++);
    KovBtn& nextBtn = child<KovBtn>("nextBtn");
    nextBtn.setAlpha(1);
    nextBtn.withPressFrame().onClickWithSound([] {
        sound().stopEffectClear();
        goToNextDay();
    });
    sound().playEffectClear(SoundComponent::EFFECT_CLEAR_DAY);
}

void DayClear::addRow(const Xml& word, int index)
{
    DayClearListClip& row = add<DayClearListClip>();
    row.setInputData(word);
    // Five rows to a column: index 7 is column 1, row 2, at x 582 and y 279.
    row.moveTo(QPoint(55 + 527 * (index / 5), 125 + 77 * (index % 5)));
    row.cacheAsBitmap();
    row.setAlpha(0);
    row.setInputWhileTransparent(true); // Its buttons work before its turn to fade in comes.
    // The first row waits 0.1s, the tenth 1s.
    tween(row, kFade).alpha(1).after((index + 1) * 0.1s);
    listen(row, WordRow::VIDEO_CLICK, [this] { video_.open(); });
    row.child<KovBtn>("hit").onClick(
        [this, &row] { taggedRow_ == &row ? hideTag() : showTag(row); });
}

void DayClear::showTag(const DayClearListClip& row)
{
    taggedRow_ = &row;
    const Xml& word = row.word();
    // Rows of the first column, at x 55, get an "R" frame, and those of the second, at 582, an "L"
    // one. A second meaning adds "2", as in "R2".
    const QString side = row.x() < 300 ? "R" : "L";
    tag_.gotoFrame(word["meaning2"].text().isEmpty() ? side : side + '2');
    for (const QString which : {"", "2"}) {
        tag_.child("icon" + which).gotoFrame(word["vocaClass" + which].toInt());
        tag_.child<TextField>("meanTxt" + which).setText(word["meaning" + which].text());
    }
    tag_.moveTo(row.position());
    tag_.setAlpha(0);
    addChild(tag_);
    // If hideTag()'s fade is still running, this tween takes over its alpha and ends it without
    // completing, so the tag is not removed under the new row.
    tween(tag_, kFade).alpha(1);
}

void DayClear::hideTag()
{
    // Cleared at once, not after the fade, so a tap on the same row meanwhile shows the tag again.
    taggedRow_ = nullptr;
    tag_.child<TextField>("meanTxt").setText({});
    tween(tag_, kFade).alpha(0).onComplete([this] { tag_.removeFromParent(); });
}

} // namespace pelinor
