/*
 * Fills a list dialog with notices. loadXML() takes the address from the shared endpoint table and
 * show() makes a row of each notice. It needs setPosition() to have run, since the rows take their
 * width from that layout.
 */
#include "popup/NoticePopup.h"

#include "common/Screen.h"
#include "runtime/net/Http.h"

namespace pelinor {

void NoticePopup::setPosition(const QString& title, const QString& message, double x, double y,
                              double width, double height)
{
    layOut({x, y, width, height}, title, message);
}

// Not through the request layer, whose network dialog would replace the board and not bring it
// back.
void NoticePopup::loadXML()
{
    const QString address = data().xmlURL["pageView"]["url_noticeList"].text().trimmed();
    // An empty record yields no rows, so the board says that there are no notices instead of
    // reporting a failure.
    if (address.isEmpty())
        return show({});
    http().get(*this, address, [this](const Http::Body& body) {
        // A missing body and one that does not parse both end up as nullopt and share the error
        // text; a valid list without notices goes to show().
        if (const std::optional<Xml> list = body ? Xml::parse(*body) : std::nullopt)
            show(*list);
        else
            showMessage("공지사항을 불러오지 못했습니다.");
    });
}

void NoticePopup::show(const Xml& list)
{
    for (const Xml& notice : list.children("notice")) {
        Clip& row = addRow("NoticeRow");
        row.child<TextField>("titleTxt").setText(notice["title"].text());
        row.child<TextField>("dateTxt").setText(notice["date"].text());
        row.child<TextField>("contentTxt").setHtml(notice["content"].text());
    }
    showRows("등록된 공지사항이 없습니다.");
}

} // namespace pelinor
