import QtQuick
import Runtime

// A point of the bubble's flight. Its tag keeps within the frame, whose centre is the parent's origin.
Clip {
    id: marker
    readonly property QtObject tone: label === "end" ? Theme.action : Theme.level
    labels: ["start", "end"]

    Rectangle { x: -14; y: -14; width: 28; height: 28; radius: 14; color: marker.tone.face; border { width: 5; color: Theme.white } }
    Tag {
        x: marker.x > 380 ? -20 - width : 20; y: -height / 2
        tone: marker.tone; textName: "txt"; textSize: Theme.noteText; border { width: 2; color: Theme.white }
    }
}
