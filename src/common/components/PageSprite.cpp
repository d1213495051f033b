/*
 * Places a page, requests its data and passes the reply or a failure to the overridable handlers.
 */
#include "common/components/PageSprite.h"

#include "utils/XMLLoader.h"

namespace pelinor {

void PageSprite::setPosition(double x, double y, Id id)
{
    moveTo(x, y);
    gotoFrame(1);
    requestData(id.isEmpty() ? data().currentContent : id);
}

void PageSprite::requestData(Id id)
{
    const Handle wait =
        xmlLoader().load(*this, id, [this](const Xml& reply) { onLoadComplete(reply); });
    listen(xmlLoader(), XMLLoader::ERROR, [this, wait] {
        // The loader's errors aren't tied to one request here, so a page already served ignores
        // them.
        if (wait.isActive())
            onError();
    });
}

void PageSprite::addPanel(const char* art, const QRectF& frame)
{
    Node& panel = create<Node>(art);
    panel.setFrame(frame);
    addChildAt(panel, 1);
}

} // namespace pelinor
