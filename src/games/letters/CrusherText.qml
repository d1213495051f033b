import QtQuick
import Runtime

Item {
    Item { x: -55; width: 110; height: 130 }
    Label { objectName: "wordTxt"; x: -55; width: 110; height: 112; centered: true; color: bar.frame === 3 ? Theme.scrap.face : Theme.white; font.pixelSize: 92 }
    Clip {
        id: bar; objectName: "mcBar"
        frames: 3; opacity: 0

        Rectangle { x: -50; y: 116; width: 100; height: 12; radius: 6; color: [Theme.night.tint, Theme.scrap.face, Theme.clear.face][bar.frame - 1] }
        Icon { x: -20; y: 68; size: 40; icon: bar.frame === 2 ? "down" : ""; color: Theme.scrap.face }
    }
}
