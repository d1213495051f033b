// The screen switcher: it shows one page at a time and knows the way back from each.
#pragma once

#include "common/components/PageSprite.h"
#include "runtime/core/Singleton.h"

namespace pelinor {

class ContentContainer : public Node, public Singleton<ContentContainer> {
public:
    // Destroys the page shown and builds the page of that screen id, also if it is the same.
    void addContent(Id screen);
    void backContent();
    void removeContent();

    // Shows a node above the page and below any dialog.
    void addOverlay(Node& overlay);

private:
    void switchTo(Id screen);

    Ref<PageSprite> page_;
};

inline ContentContainer& screens()
{
    return ContentContainer::getInstance();
}

} // namespace pelinor
