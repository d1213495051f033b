import QtQuick

// One stretch of the road: a signpost, then its days as stepping stones.
Item {
    id: group
    property int number
    property int days: 0
    readonly property real pitch: Math.min(170, 780 / Math.max(days, 1))

    Rectangle { width: 838; height: 126; radius: Theme.largeRadius; color: Theme.white; opacity: 0.62 }
    Rectangle { x: 30; y: 50; width: group.pitch * (group.days - 0.5) + 30; height: 28; radius: 14; color: Theme.tile.face }
    Repeater {
        model: Math.max(0, Math.floor(group.pitch * (group.days - 0.5) / 24))
        Rectangle { x: 58 + 24 * index; y: 62; width: 12; height: 4; radius: 2; color: Theme.white }
    }
    Panel {
        x: 8; y: 22; width: 42; height: 84; radius: 14; tone: Theme.tag

        Icon { x: 9; y: 10; size: 24; icon: "flag"; color: Theme.white }
        Label { y: 38; width: 42; centered: true; text: group.number; color: Theme.white }
    }
    Repeater {
        model: group.days
        BizClip {
            objectName: "day" + index
            width: Math.min(104, group.pitch - 5)
            x: Math.round(54 + group.pitch * (index + 0.5) - width / 2); y: index % 2 ? 12 : 6
        }
    }
}
