import QtQuick
import Runtime

Clip {
    id: banner
    // Smaller and to the left, where it leaves the boss quiz's answer in view.
    property bool aside: false
    labels: ["GREAT", "GOOD", "OK", "BAD", "TIMEOVER"]

    Item {
        x: banner.aside ? 230 : 568; y: 330
        scale: (0.6 + 0.4 * banner.opacity) * (banner.aside ? 0.85 : 1); rotation: banner.frame < 4 ? -5 : 4

        Picture { x: -200; y: -200; width: 400; height: 400; name: "burst"; visible: banner.frame < 3 }
        Rectangle { anchors { fill: plate; margins: -7 } radius: plate.radius + 7; color: Theme.white }
        Button {
            id: plate
            x: -width / 2; y: -66; width: [460, 420, 320, 340, 600][banner.frame - 1]; height: 132; radius: 44
            tone: [Theme.scrap, Theme.clear, Theme.bar, Theme.action, Theme.level][banner.frame - 1]
            icon: ["crown", "star-filled", "check", "close", "clock"][banner.frame - 1]; iconSize: 72
            text: ["GREAT!", "GOOD!", "OK!", "BAD", "TIME OVER"][banner.frame - 1]; textSize: Theme.hugeText
        }
    }
}
