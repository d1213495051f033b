import QtQuick
import QtWebEngine

// The default profile keeps nothing on disk, and refuses downloads and new windows.
WebEngineView {
    settings { pluginsEnabled: false; unknownUrlSchemePolicy: WebEngineSettings.DisallowUnknownUrlSchemes; errorPageEnabled: false }
    activeFocusOnTab: false

    onNavigationRequested: request => {
        if (!/^https?:/.test(request.url.toString()))
            request.reject()
    }
    onContextMenuRequested: request => request.accepted = true
}
