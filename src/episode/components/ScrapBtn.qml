import QtQuick
import Runtime

Clip {
    id: button
    property QtObject tone: Theme.mist
    objectName: "scrapBtn"
    width: 60; height: 62; frames: 2

    Clip { id: mark; objectName: "bg"; labels: ["N", "Y"] }
    IconButton {
        sink: button.pressed ? 1 : button.progress
        icon: mark.label === "Y" ? "star-filled" : "star"; tone: mark.label === "Y" ? Theme.scrap : button.tone
    }
}
