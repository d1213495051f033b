import QtQuick
import Runtime

LetterBox {
    rotation: 4 * Math.sin(4 * Math.PI * crack.progress)

    Clip {
        id: crack; objectName: "effectMc"
        width: 150; height: 82 * progress; frames: 8; clip: true

        Picture { width: 150; height: 82; name: "crack" }
    }
}
