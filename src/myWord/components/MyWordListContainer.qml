import QtQuick
import Runtime

Clip {
    Picture { x: 265; y: 90; width: 240; height: 240; name: "mascot"; visible: message.text !== "" }
    Label {
        id: message; objectName: "messageTxt"
        y: 345; width: 770; height: 50; centered: true
        color: Theme.quietInk; font.pixelSize: Theme.titleText
    }
}
