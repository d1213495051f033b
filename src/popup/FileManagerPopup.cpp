/*
 * Lists the stored courses in a ListDialog: setPosition() lays the dialog out and requests the
 * login record, and show() turns each course found there into a row.
 */
#include "popup/FileManagerPopup.h"

#include "common/Screen.h"
#include "utils/StoredCourses.h"

namespace pelinor {

void FileManagerPopup::setPosition(double x, double y, double width, double height,
                                   const QString& title, const QString& message)
{
    layOut({x, y, width, height}, title, message);
    // The rows are built in the callback, so the layout above must already have set the list
    // window from which addRow() takes its width.
    xmlLoader().load(*this, Data::CONTENT_LOGIN_INFO, [this](const Xml& record) { show(record); });
}

void FileManagerPopup::show(const Xml& logInfo)
{
    for (const Xml& course : storedCourses::allIn(logInfo)) {
        Clip& row = addRow("StoredCourseRow");
        row.child<TextField>("titleTxt").setText(course["courseTitle"].text());
        row.child<TextField>("detailTxt").setHtml(course["discription"].text());
        row.child<TextField>("dateTxt").setText(course["releasedDate"].text());
        row.child<PictureHolder>("imageSp").loadToSize(course["groupIcon"].text(),
                                                       {{84, 84}, Qt::white});
    }
    // Called even when the loop added nothing, because this is what puts up the text for an empty
    // list.
    showRows("다운받은 데이터가 없습니다.");
}

} // namespace pelinor
