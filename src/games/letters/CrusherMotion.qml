import QtQuick
import Runtime

// The three pieces of a broken box fly apart and fall.
Clip {
    id: motion
    frames: 20; visible: false

    Repeater {
        model: 3
        Item {
            objectName: "box" + index
            x: -75 + 50 * index + 110 * (index - 1) * motion.progress
            y: -44 - (index === 1 ? 330 : 230) * motion.progress + 290 * motion.progress * motion.progress
            width: 50; height: 88; clip: true
            rotation: [-100, 25, 110][index] * motion.progress; opacity: 1 - Math.pow(motion.progress, 3)

            LetterBox { x: 75 - 50 * index; y: 44 }
        }
    }
}
