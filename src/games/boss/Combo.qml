import QtQuick
import Runtime

// Frame n shows a combo of n. The badge stands to the right, clear of the question.
Clip {
    id: combo

    Item {
        objectName: "badge"
        x: 470; y: 40

        Item {
            rotation: -8
            Picture { name: "combo-star"; x: -125; y: -90; width: 250; height: 180 }
            Label { x: -80; y: -56; width: 160; height: 76; centered: true; text: combo.frame; color: Theme.white; font.pixelSize: Theme.hugeText }
            Label { x: -80; y: 14; width: 160; height: 32; centered: true; text: "COMBO!"; color: Theme.scrap.tint }
        }
    }
}
