import QtQuick

// One stretch of the road: a signpost, then its days as stepping stones. Where they leave room,
// the road runs on to a landmark.
Item {
    id: group
    property int number
    property int days: 0
    property string landmark: "castle"
    readonly property bool hasLandmark: days <= 5
    readonly property real pitch: (hasLandmark ? 590 : 780) / Math.max(days, 1)
    readonly property real roadEnd: hasLandmark ? 700 : 54 + pitch * (days - 0.5)

    Rectangle { width: 838; height: 126; radius: Theme.largeRadius; color: Theme.white; opacity: 0.62 }
    Rectangle { x: 30; y: 50; width: group.roadEnd - x; height: 28; radius: 14; color: Theme.tile.face }
    Item {
        x: 58; y: 62; width: 24 * Math.floor((group.roadEnd - x) / 24) - 6; height: 4; clip: true

        Picture { width: 744; height: 4; name: "road-dashes" }
    }
    Picture { x: 646; y: 3; width: 180; height: 120; name: group.days > 0 && group.hasLandmark ? "landmark-" + group.landmark : "" }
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
            x: Math.round(54 + group.pitch * (index + 0.5) - width / 2); y: 9
        }
    }
}
