import QtQuick
import Runtime

// A box with a letter, centred on its origin. Frame 2 is its look under the pointer.
Clip {
    id: box
    default property alias marks: face.contents
    frames: 2

    data: [
        Panel {
            id: face
            x: -75; y: -44; width: 150; height: 88
            tone: box.frame === 2 ? Theme.scrap : Theme.tile; sink: hit.pressed ? 1 : 0

            Label { objectName: "wordTxt"; anchors.fill: parent; centered: true; font.pixelSize: 56 }
        },
        Clip { id: hit; objectName: "hit"; x: -85; y: -50; width: 170; height: 100 }
    ]
}
