// A live web page in a rectangle of the stage. It loads only http and https addresses. The web
// engine is loaded when the first view is made; where it is missing the view stays empty.
#pragma once

#include "runtime/display/Node.h"

namespace pelinor {

class WebView : public Node {
public:
    explicit WebView(const QString& address);

    bool handlesOwnInput() const override { return true; }
};

} // namespace pelinor
