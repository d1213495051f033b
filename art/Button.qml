import QtQuick
import Runtime

// A solid button with a caption, an icon or both. It sinks under the pointer and on its last
// frame; a button whose frames mean something else binds `sink` to `pressed` alone.
Clip {
    id: button
    default property alias contents: panel.contents
    property alias tone: panel.tone
    property alias radius: panel.radius
    property alias sink: panel.sink
    property string text
    property int textSize: Theme.bodyText
    property string icon
    property int iconSize: 32

    width: 240; height: 76
    frames: 2

    data: Panel {
        id: panel
        width: button.width; height: button.height
        tone: Theme.action
        sink: button.pressed ? 1 : button.progress

        Icon {
            id: mark
            readonly property real room: !button.icon ? 0 : button.text ? size + 10 : size
            x: Math.round((parent.width - room - caption.width) / 2)
            anchors.verticalCenter: parent.verticalCenter
            icon: button.icon; size: button.iconSize; color: panel.tone.ink
        }
        Label {
            id: caption
            x: mark.x + mark.room
            anchors.verticalCenter: parent.verticalCenter
            text: button.text; font.pixelSize: button.textSize; color: panel.tone.ink
        }
    }
}
