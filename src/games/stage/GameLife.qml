import QtQuick
import Runtime

Item {
    // The halves of a lost heart tip apart and fall, and leave its outline.
    component Heart: Clip {
        id: heart
        y: 14; frames: 12

        Icon { x: -28; y: -28; size: 56; icon: "heart"; color: Theme.night.tint }
        Icon { x: -28; y: -28; size: 56; icon: "heart-filled"; color: Theme.action.face; visible: heart.progress === 0 }
        Repeater {
            model: [-1, 1]
            Item {
                x: (modelData < 0 ? -28 : 0) + 20 * modelData * heart.progress; y: -28 + 30 * heart.progress * heart.progress
                width: 28; height: 56; clip: true; visible: heart.progress > 0
                rotation: 40 * modelData * heart.progress; opacity: 1 - Math.pow(heart.progress, 3)

                Icon { x: modelData < 0 ? 0 : -28; size: 56; icon: "heart-filled"; color: Theme.action.face }
            }
        }
    }
    Heart { objectName: "spLife0"; x: 78 }
    Heart { objectName: "spLife1"; x: 142 }
    Heart { objectName: "spLife2"; x: 206 }
}
