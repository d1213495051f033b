import QtQuick
import QtWebEngine
import Runtime

Item {
    id: page
    property alias url: view.url
    // The engine's picture can't be scaled without breaking the letters, so it is drawn at the
    // window's own size and zoomed instead.
    readonly property real zoom: Math.max(0.25, Math.min(5, Stage.pixelRatio / Screen.devicePixelRatio))

    // The default profile keeps nothing on disk, and refuses downloads and new windows.
    WebEngineView {
        id: view
        width: Math.round(page.width * page.zoom); height: Math.round(page.height * page.zoom)
        transformOrigin: Item.TopLeft; scale: 1 / page.zoom; zoomFactor: page.zoom
        settings { pluginsEnabled: false; unknownUrlSchemePolicy: WebEngineSettings.DisallowUnknownUrlSchemes; errorPageEnabled: false }
        activeFocusOnTab: false

        onNavigationRequested: request => {
            if (!/^https?:/.test(request.url.toString()))
                request.reject()
        }
        onContextMenuRequested: request => request.accepted = true
    }
}
