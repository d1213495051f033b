// The base of every screen. By default it requests the screen's data and hands the reply to
// onLoadComplete(), once; after a failure it goes on waiting for the network dialog's retry.
#pragma once

#include "common/Data.h"
#include "runtime/display/Clip.h"

namespace pelinor {

class PageSprite : public Clip {
public:
    using Clip::Clip;

    // Without an id it requests the current screen's data.
    virtual void setPosition(double x = 0, double y = 0, Id id = {});

protected:
    // For pages that make their request later, or more than once.
    void requestData(Id id);
    // Stretches a background just above the bottom-most child of the page's art.
    void addPanel(const char* art, const QRectF& frame);

    virtual void onLoadComplete(const Xml& /*reply*/) {}
    // A request failed while the page was waiting. The network dialog is up.
    virtual void onError() {}
};

} // namespace pelinor
