import QtQuick
import Runtime

Clip {
    id: background
    width: 1136; height: 660; frames: 2; blocksInput: true

    // The top 20 points are always above the stage or behind the top bar.
    Picture { y: 20; width: 1136; height: 640; name: "night" }
    Rectangle {
        anchors.fill: parent; visible: background.frame === 2
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.duskTop }
            GradientStop { position: 1; color: Theme.duskBottom }
        }

        Picture { y: 150; width: 1136; height: 510; name: background.frame === 2 ? "boss-castle" : "" }
    }

    // It bursts in, holds, and shoots away; on its first and last frame nothing shows.
    component Call: Clip {
        id: call
        property alias text: shout.text
        property QtObject tone
        readonly property real entry: Math.min(1, progress / 0.3)
        readonly property real exit: Math.max(0, (progress - 0.8) / 0.2)
        x: 568; y: 360; frames: 30

        Item {
            visible: call.progress > 0 && call.progress < 1
            opacity: Math.min(call.entry, 1 - call.exit)
            scale: 1 + 1.6 * Math.pow(1 - call.entry, 2) - 0.3 * Math.sin(Math.PI * call.entry) + 0.5 * call.exit

            Picture { x: -240; y: -240; width: 480; height: 480; name: "burst"; rotation: 40 * call.progress }
            Panel {
                x: -width / 2; y: -85; width: shout.width + 120; height: 170; radius: 50; lip: 12; tone: call.tone; rotation: -4
                Label { id: shout; anchors.centerIn: parent; color: call.tone.ink; font.pixelSize: 110 }
            }
        }
    }
    Call { objectName: "mcReady"; text: "READY"; tone: Theme.scrap }
    Call { objectName: "mcGo"; text: "GO!"; tone: Theme.action }
}
