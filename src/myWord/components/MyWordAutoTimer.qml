import QtQuick
import Runtime

// Centred on the origin: a ring of dots that fills up around the button.
Clip {
    Clip {
        id: cover; objectName: "cover"
        frames: 26

        Repeater {
            model: 25
            Rectangle {
                required property int index
                readonly property bool isPast: index < cover.frame - 1
                x: 54 * Math.sin(index * 2 * Math.PI / 25) - radius
                y: -54 * Math.cos(index * 2 * Math.PI / 25) - radius
                width: isPast ? 12 : 7; height: width; radius: width / 2
                color: isPast ? Theme.action.face : Theme.paper.lip
            }
        }
    }
    Button {
        objectName: "playBtn"
        x: -37; y: -39; width: 74; height: 78; radius: 37
        tone: Theme.bar; sink: pressed ? 1 : 0
        icon: frame === 1 ? "play" : "pause"
    }
    Label { x: -176; y: -13; width: 104; horizontalAlignment: Text.AlignRight; text: "자동 넘김"; color: Theme.quietInk; font.pixelSize: Theme.noteText }
}
