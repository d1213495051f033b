import QtQuick
import Runtime

// A sound wave that dances once through its frames. Its origin is the middle of its top edge.
Clip {
    id: wave
    property real span: 44
    frames: 30

    Repeater {
        model: [0.3, 0.62, 1, 0.5, 0.8, 0.3]
        Rectangle {
            readonly property real swing: Math.sin(Math.PI * wave.progress) * Math.abs(Math.sin(14 * wave.progress + 1.9 * index))
            x: 16 * index - 44; y: (wave.span - height) / 2
            width: 8; height: Math.max(8, wave.span * (modelData + (1.1 - 1.7 * modelData) * swing))
            radius: 4; color: Theme.bar.face
        }
    }
}
