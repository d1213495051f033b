import QtQuick
import Runtime

Clip {
    id: tile
    width: 110; height: 114
    labels: ["ready", "locked", "studying", "clear"]

    Panel {
        id: face
        anchors.fill: parent
        tone: [Theme.action, Theme.locked, Theme.bar, Theme.clear][tile.frame - 1]
        sink: tile.pressed ? 1 : 0

        Label { objectName: "courseTxt"; y: 8; width: 110; height: 56; centered: true; color: face.tone.ink; font.pixelSize: 48 }
        Icon { x: 40; y: 66; size: 30; icon: ["play", "lock", "", "check"][tile.frame - 1]; color: face.tone.ink }
        Label {
            objectName: "progressTxt"
            y: 64; width: 110; height: 34; centered: true; elide: Text.ElideRight
            color: face.tone.ink; font.pixelSize: Theme.noteText; visible: tile.label === "studying"
        }
    }
}
