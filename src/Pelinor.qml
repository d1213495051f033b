import QtQuick

// The daylight backdrop lies behind every screen, so a page that is still hidden shows the sky.
Item {
    Accessible.ignored: true
    readonly property color backdrop: Theme.backdrop

    Daylight {}
    Mask {
        objectName: "maskContainer"
        width: 1136; height: 640

        Item { objectName: "mainContainer" }
    }
}
