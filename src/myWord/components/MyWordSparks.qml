import QtQuick

// Sparks that fly out from the origin as `progress` runs from 0 to 1.
Item {
    id: sparks
    property real progress

    visible: progress > 0 && progress < 1
    opacity: Math.min(1, 3 * (1 - progress))

    Repeater {
        model: sparks.visible ? 8 : 0
        Icon {
            required property int index
            readonly property real reach: 20 + 40 * sparks.progress
            x: reach * Math.cos(index * Math.PI / 4) - 10; y: reach * Math.sin(index * Math.PI / 4) - 10
            size: 20; icon: "sparkle"; color: index % 2 ? Theme.action.face : Theme.scrap.lip
        }
    }
}
