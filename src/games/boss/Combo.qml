import QtQuick
import Runtime

Clip {
    id: combo
    frames: 9999; opacity: 0

    Item {
        x: 380; y: 10; rotation: 6; scale: 1 + 0.5 * Math.pow(Math.max(0, combo.y - 110) / 40, 2)

        Picture { x: -110; y: -110; width: 220; height: 220; name: "burst" }
        Button { x: -130; y: -38; width: 260; radius: 34; text: combo.frame + " COMBO"; textSize: Theme.largeText }
    }
}
