/*
 * Builds the art for a web page node: the platform's page symbol, instantiated with the address as
 * its `url`, or an empty item.
 */
#include "runtime/display/WebView.h"

#include "runtime/Runtime.h"
#include "runtime/display/Library.h"
#include "runtime/display/Stage.h"
#include "runtime/net/Http.h"

#include <QQuickItem>
#include <unistd.h>

namespace pelinor {
namespace {

Art pageAt(const QString& address)
{
    // Chromium refuses to start its sandbox as root.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    const QString symbol = Runtime::current().platform().webPageSymbol;
    Library& library = stage().library();
    // The address is checked first, so a refused one returns before the library is asked for the
    // symbol.
    if (!isWebAddress(address) || !library.canLoad(symbol))
        return std::make_unique<QQuickItem>();
    return library.instantiate(symbol, {{"url", QUrl(address)}});
}

} // namespace

WebView::WebView(const QString& address) : Node(pageAt(address))
{
    setName("WebView");
}

} // namespace pelinor
