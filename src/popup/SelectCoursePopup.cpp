/*
 * Shows the group held in data().courseGroupObj with one tile for each of its courses.
 * setPosition() does the whole build: it reads the courses, picks one of two layouts by their
 * number, then fills in texts, picture and tiles. A click on a tile that is not locked stores the
 * choice in data(), opens the course screen and answers with close.
 */
#include "popup/SelectCoursePopup.h"

#include "common/Screen.h"
#include "common/StudyStatus.h"
#include "common/components/DownComponent.h"

namespace pelinor {

void SelectCoursePopup::setPosition(double x, double y, double width, double height)
{
    const Xml group = data().courseGroupObj;
    // Must be set before the first isLarge(), which counts these courses. With more than four, the
    // width and height arguments are not used.
    courses_ = group["courses"].children("course");
    const QRectF frame = isLarge() ? QRectF(x - 10, y - 40, 800, 620) : QRectF(x, y, width, height);
    width_ = frame.width();
    layOutFrame(frame);
    Node& strip = create<Node>(isLarge() ? "CourseClipBG2" : "CourseClipBG");
    strip.moveTo(45, 260);
    // Index 1 is just above the background that layOutFrame() put at 0, so the strip stays behind
    // the texts and tiles.
    addChildAt(strip, 1);

    for (const char* name : {"messageText0", "messageText1"}) {
        child<TextField>(name).setX(isLarge() ? 240 : 270);
        child<TextField>(name).setWidth(isLarge() ? 500 : 450);
    }
    addTitle("Select Course");
    addMessage0(group["groupTitle"].text());
    addMessage1(group["groupDescription"].text());
    addImage(group["groupIcon"].text());
    for (int index = 0; index < std::ssize(courses_); ++index)
        addTile(index);
}

void SelectCoursePopup::addTitle(const QString& text)
{
    TextField& title = child<TextField>("titleText");
    title.setText(text);
    title.setX((width_ - title.textWidth()) / 2);
}

void SelectCoursePopup::addImage(const QString& mediaPath)
{
    PictureHolder& holder = child<PictureHolder>("imageSp");
    holder.moveTo(isLarge() ? 80 : 90, 100);
    // The large layout sets whatever is shown to 140; the small one resizes only a real picture
    // and leaves a placeholder at its own size.
    holder.load(mediaPath, {{160, 160}, Qt::yellow}, {150, 150},
                [this](Bitmap& shown, bool isPicture) {
                    if (isLarge())
                        shown.setSize(140, 140);
                    else if (isPicture)
                        shown.setSize(150, 150);
                });
}

void SelectCoursePopup::addMessage0(const QString& text)
{
    child<TextField>("messageText0").setText(text);
}

void SelectCoursePopup::addMessage1(const QString& html)
{
    child<TextField>("messageText1").setHtml(html);
}

void SelectCoursePopup::addTile(int index)
{
    const Xml course = courses_[size_t(index)];
    const QString status = course["status"].text();
    const QString progress = course["progress"].text();

    KovBtn& tile = add<KovBtn>("SubCourse");
    // Apart from the ready case, the status text itself is used as the frame name.
    tile.gotoFrame(isReady(status, progress) ? "ready" : status);
    tile.child<TextField>("courseTxt").setNumber(index + 1);
    tile.child<TextField>("progressTxt").setText(progress + '%');
    placeTile(tile, index);
    if (status == "locked")
        return;
    // The course is captured by value, because the click comes long after this method's local has
    // gone.
    tile.onClickWithSound([this, index, course] {
        data().subCourseNum = index;
        data().courseIdx = course["courseIdx"].text();
        screens().addContent(Data::CONTENT_BIZ_COURSE);
        // Comes last, since answering destroys the dialog that owns this tile.
        answer(POPUP_EVENT_CLOSE);
    });
}

void SelectCoursePopup::placeTile(Node& tile, int index) const
{
    const int count = int(courses_.size());
    // Centres the row in a span of 630 that starts at 90: three tiles start at 90 + (630 - 450) /
    // 2 = 180, then 330 and 480.
    if (!isLarge())
        return tile.moveTo(90 + (630 - 150 * count) / 2 + 150 * index, 320);

    // There is room for two rows of four; more tiles than that are drawn smaller.
    int columns = 4;
    // Half as many rows as columns, rounded down, are allowed. Eight courses fit 4 by 2; nine need
    // 5 by 2 at scale 0.8, which puts index 7 in column 2 of row 1, at (361, 424).
    while (columns * (columns / 2) < count)
        ++columns;
    const double scale = 4. / columns;
    tile.setScale(scale);
    tile.moveTo(105 + 160 * scale * (index % columns), 320 + 130 * scale * (index / columns));
}

void SelectCoursePopup::onDestroy()
{
    DownComponent::release();
}

} // namespace pelinor
