/*
 * Places and adds one of two pages as `currentContent` of Data says: the card review for
 * CONTENT_MY_WORDCARD, the list for anything else.
 */
#include "myWord/MyWordContainer.h"

#include "myWord/MyWord.h"
#include "myWord/MyWordInfo.h"

namespace pelinor {

void MyWordContainer::setPosition(double x, double y, Id)
{
    moveTo(x, y);
    const auto host = [this](PageSprite& page) {
        page.setPosition();
        addChild(page);
    };
    if (data().currentContent == Data::CONTENT_MY_WORDCARD)
        host(MyWordInfo::getInstance());
    else
        host(MyWord::getInstance());
}

} // namespace pelinor
