import QtQuick
import Runtime

// Dims and blocks the whole stage, wherever the layer is moved to.
Item {
    id: root

    Clip {
        x: -root.x; y: -root.y; width: 1136; height: 640
        blocksInput: true

        Rectangle { anchors.fill: parent; color: Theme.dim }
    }
}
